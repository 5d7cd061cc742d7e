/*
 * Fills in and animates the small pieces of a menu, taking their texts, images and sprites from
 * the fields named in describe. Many calls just set a value and play a clip. The number mark and
 * the scrollbar also work in processUpdate: one waits for its push to end, the other asks a
 * callback where the list stands. The text selector keeps an index into its own texts, and the
 * title banner sends both its entrance and its change through show.
 */
#include "ui/widgets/menu_widgets.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(MenuNewIconUI);
TIDE_TYPE(MenuClearIconUI);
TIDE_TYPE(MenuOwnedIconUI);
TIDE_TYPE(MenuNoticeUI);
TIDE_TYPE(EffectLightUI);
TIDE_TYPE(MenuEquipGuideUI);
TIDE_TYPE(MenuNumSelectUI);
TIDE_TYPE(MenuScrollbarUI);
TIDE_TYPE(ItemIconUI);
TIDE_TYPE(MenuExplainBarUI);
TIDE_TYPE(MenuTextSelectorUI);
TIDE_TYPE(ScreenTitleUI);

void MenuEquipGuideUI::describe(Fields& fields) {
    AppBadgeUI::describe(fields);
    fields.required("_guideName", _guideName)
        .required("_guideImage", _guideImage)
        .required("_guideSprites", _guideSprites);
}

void MenuEquipGuideUI::startIn(GuideType type) {
    // Ordered as GuideType, like _guideSprites: Rotation is 0 and takes Sys_Roll with the first
    // sprite, Switch is 1 and takes the second of each.
    constexpr std::array GUIDE_TEXT_IDS{TextGameSystem::Sys_Roll, TextGameSystem::Sys_Switching};
    AppBadgeUI::startIn();
    _guideName->setText(localText(GUIDE_TEXT_IDS[toIndex(type)]));
    _guideImage->sprite = _guideSprites[toIndex(type)];
}

void MenuNumSelectUI::describe(Fields& fields) {
    AppBadgeUI::describe(fields);
    fields.required("_markImages", _markImages).required("_markSprite", _markSprite);
}

void MenuNumSelectUI::initScript(MarkType type) {
    // The sprites lie in pairs by mark type. With two images, Up takes sprites 0 and 1, and Down
    // takes 1 * 2 + 0 = 2 and then 3.
    for (size_t i = 0; i < _markImages.size(); ++i)
        _markImages[i]->sprite = _markSprite[toIndex(type) * _markImages.size() + i];
}

void MenuNumSelectUI::startIn(bool isDisabled) {
    AppBadgeUI::startIn();
    // Ends a push that is still counting, or processUpdate would later replace this clip with the
    // old resting one.
    _pushTimer.end();
    playAnimation(isDisabled ? AnimId::Disable : AnimId::Default);
}

void MenuNumSelectUI::startPush(bool isDisabled) {
    playAnimation(AnimId::Push);
    _pushTimer.initTimer(PUSH_TIME);
    // The dip plays even for a disabled mark; the flag only picks the clip that processUpdate
    // plays after it.
    _restingClip = isDisabled ? AnimId::Disable : AnimId::Default;
}

void MenuNumSelectUI::processUpdate() {
    AppBadgeUI::processUpdate();
    // The first test keeps a finished timer from starting the resting clip again on later frames.
    if (!_pushTimer.isTimerEnd() && _pushTimer.update())
        playAnimation(_restingClip);
}

void MenuScrollbarUI::describe(Fields& fields) {
    AppBadgeUI::describe(fields);
    fields.required("_scrollbar", _scrollbar);
}

void MenuScrollbarUI::setScrollbarValue(float value) {
    _scrollbar->setValue(value);
}

void MenuScrollbarUI::setScrollbarSize(float size) {
    _scrollbar->setSize(size);
}

void MenuScrollbarUI::processUpdate() {
    constexpr float LongestList = 50;
    AppBadgeUI::processUpdate();
    if (!isStay() || !_buttonUIScroll)
        return;
    const ListPosition list = _buttonUIScroll();
    setScrollbarValue(list.scrollRate);
    // The handle shrinks as the list grows: 10 entries give 1 - 10 / 50 = 0.8, and 25 give 0.5.
    setScrollbarSize(1 - static_cast<float>(list.contentCount) / LongestList);
}

void ItemIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_iconValueText", _iconValueText);
}

void ItemIconUI::setIconValue(int value) {
    _iconValueText->setText(std::to_string(value));
}

void ItemIconUI::setDispIconValue(bool isShown) {
    _iconValueText->setSceneObjectActive(isShown);
}

void MenuExplainBarUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_explainText", _explainText);
}

void MenuExplainBarUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MenuExplainBarUI::startIn(std::string_view text) {
    setSceneObjectActive(true);
    _explainText->setText(text);
    playAnimation(AnimId::In);
}

// Does not activate the object, so the bar has to have come in through startIn first.
void MenuExplainBarUI::startChange(std::string_view text) {
    _explainText->setText(text);
    playAnimation(AnimId::Change);
}

void MenuTextSelectorUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUI", _textUI).required("_cursorUI", _cursorUI).required("_selectArrowUI", _selectArrowUI);
}

void MenuTextSelectorUI::processLoad() {
    SoundAcc::loadSE(SoundSe::se_system_move);
}

void MenuTextSelectorUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The texts have to be there by now, since initScript only stores them and does not refresh
    // what is shown.
    showChoice();
}

void MenuTextSelectorUI::showChoice() {
    _textUI->setText(_texts.empty() ? "" : _texts[_selectIndex]);
}

void MenuTextSelectorUI::focus() {
    _selectArrowUI->startIn();
    _cursorUI->startIn();
    SoundAcc::playSE(SoundSe::se_system_move);
}

void MenuTextSelectorUI::removeFocus() {
    _selectArrowUI->startOut();
    _cursorUI->startOut();
}

void MenuTextSelectorUI::selectNextItem(int step) {
    // At least 1, so that an empty list does not lead to a remainder by zero.
    const int count = std::max(static_cast<int>(_texts.size()), 1);
    // In C++ the remainder takes the sign of the left side. In a list of 3, a step of -1 from 0
    // gives -1, then -1 + 3 = 2, the last entry.
    _selectIndex = ((_selectIndex + step) % count + count) % count;
    showChoice();
    SoundAcc::playSE(SoundSe::se_system_move);
}

void ScreenTitleUI::describe(Fields& fields) {
    AppPanelUI::describe(fields);
    fields.required("_screenTitle", _screenTitle);
}

void ScreenTitleUI::startIn(std::string_view title) {
    if (isStay())
        return;
    setHierarchyIndex(-1);
    show(AnimId::In, title);
}

void ScreenTitleUI::startChange(std::string_view title) {
    show(AnimId::Change, title);
}

void ScreenTitleUI::show(AnimId clip, std::string_view title) {
    forceResumePause();
    startInWithClip(toUnderlying(clip));
    _screenTitle->setText(title);
}

void PopupMsgContentUIBase::end() {
    setSceneObjectActive(false);
    // Needs setup to have been called. An override of setup must call this class's own, as the
    // parent is private and set nowhere else.
    setParent(_defaultParent, true);
}

}  // namespace tide
