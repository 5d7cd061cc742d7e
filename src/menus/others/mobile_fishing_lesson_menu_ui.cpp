/*
 * Builds the list of fishing lessons from the help table and opens a lesson's help page when its
 * button is tapped. `writeTexts` makes one button for each suitable table row by cloning a
 * template; a fixed list in `menuItems` supplies the captions and the order. Lessons whose help
 * flag is not set in the save get the Inactive type and no name of their own. The made buttons are
 * kept in `_menuButtons`, apart from the panel's own, so starting, resuming and destroying each
 * have to deal with them as well.
 */
#include "menus/others/mobile_fishing_lesson_menu_ui.h"

#include <algorithm>
#include <array>

#include "data/sound/sound_acc.h"
#include "data/tables/system/help_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "framework/input/fw_input_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/home/home_layout_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save_data.h"
#include "ui/buttons/button_variants.h"

namespace tide {

TIDE_TYPE(MobileFishingLessonMenuUI);

using MenuItem = MobileFishingLessonMenuUI::MenuItem;
using T = TextGameMobile;

// The order here is the order on screen, which is not that of the page numbers: page 001 comes
// sixth, at index 5.
std::span<const MenuItem> MobileFishingLessonMenuUI::menuItems() {
    static constexpr std::array<MenuItem, 17> Items{{
        {HelpId::TipsMobile_000_ScreenO, T::Mobile_FishingLesson_Caption_000},
        {HelpId::TipsMobile_002_ScreenO, T::Mobile_FishingLesson_Caption_002},
        {HelpId::TipsMobile_003_ScreenO, T::Mobile_FishingLesson_Caption_003},
        {HelpId::TipsMobile_004_ScreenO, T::Mobile_FishingLesson_Caption_004},
        {HelpId::TipsMobile_007_ScreenO, T::Mobile_FishingLesson_Caption_007},
        {HelpId::TipsMobile_001_ScreenO, T::Mobile_FishingLesson_Caption_001},
        {HelpId::TipsMobile_009_ScreenO, T::Mobile_FishingLesson_Caption_009},
        {HelpId::TipsMobile_010_ScreenO, T::Mobile_FishingLesson_Caption_010},
        {HelpId::TipsMobile_006_ScreenO, T::Mobile_FishingLesson_Caption_006},
        {HelpId::TipsMobile_005_ScreenO, T::Mobile_FishingLesson_Caption_005},
        {HelpId::TipsMobile_014_ScreenO, T::Mobile_FishingLesson_Caption_014},
        {HelpId::TipsMobile_012_ScreenO, T::Mobile_FishingLesson_Caption_012},
        {HelpId::TipsMobile_011_ScreenO, T::Mobile_FishingLesson_Caption_011},
        {HelpId::TipsMobile_013_ScreenO, T::Mobile_FishingLesson_Caption_013},
        {HelpId::TipsMobile_017_ScreenO, T::Mobile_FishingLesson_Caption_017},
        {HelpId::TipsMobile_020_ScreenO, T::Mobile_FishingLesson_Caption_020},
        {HelpId::TipsMobile_021_ScreenO, T::Mobile_FishingLesson_Caption_021},
    }};
    return Items;
}

int MobileFishingLessonMenuUI::getMenuItemIndex(HelpId id) {
    const auto items = menuItems();
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index]._helpId == id)
            return static_cast<int>(index);
    return -1;
}

std::string MobileFishingLessonMenuUI::getMenuItemName(HelpId id) {
    const int index = getMenuItemIndex(id);
    return index < 0 ? std::string() : localText(menuItems()[index]._nameLabel);
}

void MobileFishingLessonMenuUI::describe(Fields& fields) {
    MobileMenuPanelUI::describe(fields);
    fields.required("_buttonCopy", _buttonCopy);
    fields("_lockedNote", _lockedNote);
}

void MobileFishingLessonMenuUI::writeTexts() {
    setText(TextType::Title, localText(T::Mobile_HelpMenu_FishingLesson));
    makeLessonButtons();
    setCloseSound(static_cast<int>(ButtonId::Close));
}

void MobileFishingLessonMenuUI::makeLessonButtons() {
    // The lessons are the help pages of the 0x20000 group that the table lists for the menu; page 015 never is.
    constexpr uint32_t LessonGroup = 0x20000;
    // The template is switched on while it is copied and off again at the end, so the copies come
    // out active and the template itself is not shown.
    _buttonCopy->setSceneObjectActive(true);
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    for (const DataRecordHelp& row : DataTableHelp::getAllRecord()) {
        // Clearing the low byte leaves the group: 0x20014 becomes 0x20000 and passes, while
        // 0x20114 becomes 0x20100 and is left out.
        if ((static_cast<uint32_t>(row.id) & ~0xFFu) != LessonGroup || !row.is_help_menu)
            continue;
        // The button's id comes from the row's label, not from its number, so a row whose label
        // names no `HelpId` is skipped.
        const std::optional<HelpId> id = parseEnum<HelpId>(row.label);
        if (!id || *id == HelpId::TipsMobile_015_ScreenO)
            continue;
        const Ref<ButtonUIForScrollRect> button = FwUIManager::Instance()->instantiate<ButtonUIForScrollRect>(
            _buttonCopy->getSceneObject(), _buttonCopy->getParent());
        if (!button)
            continue;
        // Without save data, or with a negative index, a lesson counts as not seen, and its button
        // shows the placeholder name.
        const bool isSeen = player && row.save_index >= 0 && player->isHelpFlagIndex(row.save_index);
        button->setSceneObjectName(std::string(enumName(*id)));
        button->setButtonType(isSeen ? ButtonUI::ButtonType::Negative : ButtonUI::ButtonType::Inactive);
        button->setDispMode(isSeen ? ButtonUI::DispMode::TextOnly : ButtonUI::DispMode::Both);
        button->setButtonName(isSeen ? getMenuItemName(*id) : localText(T::Mobile_ShopGoods_NameNone));
        button->setButtonId(static_cast<uint32_t>(*id));
        // The id is copied into the handler because the optional lives only for this pass of the
        // loop.
        button->addButtonEvent({this, [this, id = *id] { callbackMenuButtonClick(id); }});
        _menuButtons.push_back(button);
    }
    if (_menuButtons.empty())
        Problems::report("options: the fishing lessons have no lesson in the help table");
    // Row by row, so that each move leaves the rows before it in place; a lesson that the menu does not list keeps
    // its own place behind them.
    const auto items = menuItems();
    for (size_t row = 0; row < items.size(); ++row) {
        const auto button = std::ranges::find(_menuButtons, static_cast<uint32_t>(items[row]._helpId),
                                              [](const Ref<ButtonUI>& made) { return made->getButtonId(); });
        if (button != _menuButtons.end())
            (*button)->object().setHierarchyIndex(static_cast<int>(row));
    }
    _buttonCopy->setSceneObjectActive(false);
    // The note is optional, and is shown while at least one lesson is not active.
    if (_lockedNote)
        _lockedNote->setActive(
            std::ranges::any_of(_menuButtons, [](const Ref<ButtonUI>& made) { return !made->isActive(); }));
}

void MobileFishingLessonMenuUI::startIn(Action onClosed) {
    MobileMenuPanelUI::startIn(std::move(onClosed));
    for (const Ref<ButtonUI>& button : _menuButtons)
        button->startIn();
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileFishingLessonMenuUI::onBackKey});
}

void MobileFishingLessonMenuUI::onBackKey() {
    press(static_cast<int>(ButtonId::Back));
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

// Both buttons are passed to `press`; only Close also sends the home footer its back key message,
// after the press.
void MobileFishingLessonMenuUI::onClick(int id) {
    if (id == static_cast<int>(ButtonId::Back)) {
        press(id);
    } else if (id == static_cast<int>(ButtonId::Close)) {
        press(id);
        AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    }
}

// The made buttons call this, so a tap counts only while `isStay` holds; `OnClick` has no such
// check of its own.
void MobileFishingLessonMenuUI::callbackMenuButtonClick(HelpId id) {
    if (isStay())
        OnClick(id);
}

void MobileFishingLessonMenuUI::OnClick(HelpId id) {
    for (const Ref<ButtonUI>& button : _menuButtons) {
        // A tap on an inactive lesson gives the cancel sound and opens nothing.
        if (button->getButtonId() == static_cast<uint32_t>(id) && !button->isActive()) {
            SoundAcc::playSE(SoundSe::se_system_cancel);
            return;
        }
    }
    // Ids above page 021 end here without a sound, so a later page needs this bound raised before
    // it can open.
    if (static_cast<uint32_t>(id) > static_cast<uint32_t>(HelpId::TipsMobile_021_ScreenO))
        return;
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(id, true, false);
    SoundAcc::playSE(SoundSe::se_system_decide);
}

bool MobileFishingLessonMenuUI::forceResumePause() {
    if (!MobileMenuPanelUI::forceResumePause())
        return false;
    // The panel's own buttons may be empty references; the made ones are not tested, because
    // `makeLessonButtons` keeps no failed copy.
    for (const Ref<ButtonUI>& button : _buttons)
        if (button)
            button->forceResumePause();
    for (const Ref<ButtonUI>& button : _menuButtons)
        button->forceResumePause();
    return true;
}

// The copies were made at run time under the template's parent, so they are destroyed here by
// hand, and the list is emptied before the base class takes its turn.
void MobileFishingLessonMenuUI::processOnDestroy() {
    for (const Ref<ButtonUI>& button : _menuButtons)
        if (button)
            button->getSceneObject()->destroy();
    _menuButtons.clear();
    MobileMenuPanelUI::processOnDestroy();
}

}  // namespace tide
