/*
 * Shows the menu that stands over a paused fishing play: a few buttons and a list of cards with
 * the fish caught in the current stage. The menu's startIn() picks the list prefab by stage and
 * open level, requests it, and then moves through Load, In, Stay, Out and End. Once the list is
 * there, the menu passes the stage to it, and it passes the stage to its cards, which count their
 * fish from the save data. A button press is stored and given to the owner's callback when the
 * closing animation is over, as the last step of the menu's life.
 */
#include "arcade/menu/mobile_fishing_menu_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save_data.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(MobileFishingMenuMedalWindow);
TIDE_TYPE(MobileFishingMenuMedalList);
TIDE_TYPE(MobileFishingMenuUI);

namespace {

// Falls back to level 1, the lowest that has a list path, when there is no open data.
int openLevelOf(ArcadeStageId stageId) {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    return open ? open->getStageOpenLevel(stageId) : 1;
}

}  // namespace

// A card.

bool MobileFishingMenuMedalWindow::checkFishClass(WindowType type, FishClassId fishClass) {
    using F = FishClassId;
    // Decides which fish a card counts. Normal and Treasure each take two classes, the other
    // listed types one. Base falls to the default and matches nothing, as that card shows just the
    // caption of the stage.
    switch (type) {
        case WindowType::Normal: return fishClass == F::SMALL || fishClass == F::NORMAL;
        case WindowType::Super: return fishClass == F::SUPER;
        case WindowType::Gold: return fishClass == F::GOLD;
        case WindowType::Great: return fishClass == F::GREAT;
        case WindowType::Monster: return fishClass == F::MONSTER;
        case WindowType::GoldMonster: return fishClass == F::GOLD_MONSTER;
        case WindowType::Treasure: return fishClass == F::OTAKARA || fishClass == F::SHACHIHOKO;
        default: return false;
    }
}

uint32_t MobileFishingMenuMedalWindow::getFishShadowId(const DataRecordFish& fish) {
    // A shoal's fish all count as one group.
    return fish.stage_shadow_id == FishStageShadowId::SHOAL ? 0 : toUnderlying(fish.shadow_id);
}

void MobileFishingMenuMedalWindow::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("textUIs", textUIs)("windowType", windowType)("isLock", isLock);
    fields("shadowTextUIs", shadowTextUIs)("shadowTextDisplayOrder", shadowTextDisplayOrder);
}

void MobileFishingMenuMedalWindow::processAwake() {
    FwUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &MobileFishingMenuMedalWindow::stateIn});
    stateCtrl.registerState(State::Out, {this, &MobileFishingMenuMedalWindow::stateOut});
}

bool MobileFishingMenuMedalWindow::processLoadWait() {
    // The card is not ready before its texts are, because startIn() writes to them at once.
    return FwUIBase::processLoadWait() && isScriptsReady(textUIs) && isScriptsReady(shadowTextUIs);
}

void MobileFishingMenuMedalWindow::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

bool MobileFishingMenuMedalWindow::forceResumePause() {
    const bool wasPaused = FwUIBase::forceResumePause();
    // The resume goes on to the texts just when the base reports that this card was paused.
    if (wasPaused)
        for (const auto& text : textUIs)
            if (text)
                text->forceResumePause();
    return wasPaused;
}

void MobileFishingMenuMedalWindow::setText(TextType type, std::string_view text) {
    // A card need not have each kind of text; an empty slot is passed over.
    if (const auto& slot = textUIs[toIndex(type)])
        slot->setText(text);
}

void MobileFishingMenuMedalWindow::startIn(ArcadeStageId stage) {
    stageId = stage;
    // Read anew at each start and kept, since writeCaption() prints it.
    stageLevel = openLevelOf(stageId);
    if (windowType == WindowType::Base)
        writeCaption();
    // The range test leaves out Base and anything outside the fish cards, so the subtraction below
    // cannot go negative.
    if (windowType >= WindowType::Normal && windowType <= WindowType::Treasure) {
        static constexpr std::array Captions{
            TextGameMobile::Mobile_FishMedalList_Normal,  TextGameMobile::Mobile_FishMedalList_Super,
            TextGameMobile::Mobile_FishMedalList_Gold,    TextGameMobile::Mobile_FishMedalList_Great,
            TextGameMobile::Mobile_FishMedalList_Monster, TextGameMobile::Mobile_FishMedalList_GoldMonster,
            TextGameMobile::Mobile_FishMedalList_Treasure};
        // The caption is found by distance from Normal, so Captions must keep the order of the
        // WindowType enumerators. A type two places after Normal takes Captions[2], the Gold text.
        // A new type in this range needs an entry at the same place.
        setText(TextType::Caption, localText(Captions[toUnderlying(windowType) - toUnderlying(WindowType::Normal)]));
        countFish();
    }
    setSceneObjectActive(true);
    stateCtrl.changeState(State::In);
}

void MobileFishingMenuMedalWindow::writeCaption() {
    const std::string stageName = AppArcadeElement::getArcadeStageName(stageId);
    // The treasure stage has a caption without a level, in line with its single list prefab.
    if (stageId == ArcadeStageId::Otakara) {
        setText(TextType::Caption, localText(TextGameMobile::Mobile_FishMedalList_Caption_Treasure, stageName));
        return;
    }
    // Below the maximum the level is printed as a number; from the maximum on, a localized word
    // takes its place.
    const std::string level =
        stageLevel < STAGE_LEVEL_MAX ? std::to_string(stageLevel) : localText(TextGameMobile::Mobile_ShopGoods_Max);
    setText(TextType::Caption, localText(TextGameMobile::Mobile_FishMedalList_Caption, stageName, level));
}

void MobileFishingMenuMedalWindow::countFish() {
    const auto& fishNum = textUIs[toIndex(TextType::FishNum)];
    // A locked card shows no count and leaves before the groups are built, so its shadow lines are
    // not touched either.
    if (isLock) {
        if (fishNum)
            fishNum->setSceneObjectActive(false);
        return;
    }
    if (fishNum)
        fishNum->setSceneObjectActive(true);
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    int kinds = 0;
    int caught = 0;
    // Emptied first, or a second start would add its fish to the totals of the previous one.
    stageShadowList.clear();
    for (const DataRecordArcadeStageFishEntry* entry : AppGameOpenData::getFishEntryList(stageId)) {
        const DataRecordFish* fish = DataTableFish::find(entry->fish_id);
        // Leaves out fish that are not open yet, have no record or belong to another card. Without
        // open data the first test is skipped, so each fish counts as open.
        if ((open && !open->isFishOpen(entry->fish_id)) || !fish || !checkFishClass(fish->class_id))
            continue;
        // One catch is enough: the count is of kinds, not of single catches. Without arcade save
        // data nothing counts as caught.
        const bool isCaught = arcade && arcade->getFishCount(entry->fish_id) != 0;
        ++kinds;
        // The first fish with a given key creates its group. With three matching fish, two in
        // shoals and one with shadow 4, and one shoal fish caught, the card total is 1 of 3, group
        // 0 holds 1 of 2 and group 4 holds 0 of 1.
        ShadowFish& group = stageShadowList[getFishShadowId(*fish)];
        ++group.maxFishNum;
        if (isCaught) {
            ++caught;
            ++group.fishNum;
        }
    }
    setText(TextType::FishNum, localText(TextGameMobile::Mobile_FishMedalList_FishNum, caught, kinds));
    // Has to follow the loop, as it reads the finished groups.
    fillShadowLines();
}

void MobileFishingMenuMedalWindow::fillShadowLines() {
    if (shadowTextUIs.empty())
        return;
    std::vector<uint32_t> order;
    // Without a configured order each group gets a line, in the container's own order. With one,
    // the groups follow it: keys that have no fish here are skipped, and a group whose key is not
    // listed gets no line.
    if (shadowTextDisplayOrder.empty()) {
        for (const auto& [key, group] : stageShadowList)
            order.push_back(key);
    } else {
        for (const uint32_t key : shadowTextDisplayOrder)
            if (stageShadowList.contains(key))
                order.push_back(key);
    }
    size_t line = 0;
    for (const uint32_t key : order) {
        // Filling stops at the first line that is empty or inactive, even if groups remain.
        if (line >= shadowTextUIs.size() || !shadowTextUIs[line] || !shadowTextUIs[line]->isSceneObjectActive())
            break;
        // at() finds the key each time, because order was filled just with keys present in
        // stageShadowList.
        const ShadowFish& group = stageShadowList.at(key);
        shadowTextUIs[line]->setText(
            localText(TextGameMobile::Mobile_Mission_Progress, group.fishNum, group.maxFishNum));
        ++line;
    }
    for (; line < shadowTextUIs.size(); ++line)
        if (shadowTextUIs[line])
            shadowTextUIs[line]->setSceneObjectActive(false);
}

// The cards of a stage.

void MobileFishingMenuMedalList::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("windowList", windowList);
}

void MobileFishingMenuMedalList::processAwake() {
    FwUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &MobileFishingMenuMedalList::stateIn});
    stateCtrl.registerState(State::Out, {this, &MobileFishingMenuMedalList::stateOut});
    forceResumePause();
}

void MobileFishingMenuMedalList::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void MobileFishingMenuMedalList::startIn(ArcadeStageId stage) {
    stageId = stage;
    // The list does no counting; each card works out its own numbers from the stage.
    for (const auto& window : windowList)
        if (window)
            window->startIn(stage);
    setSceneObjectActive(true);
}

void MobileFishingMenuMedalList::startOut() {
    for (const auto& window : windowList)
        if (window)
            window->startOut();
}

bool MobileFishingMenuMedalList::forceResumePause() {
    const bool wasPaused = FwUIBase::forceResumePause();
    // Passes the resume down to the cards, which pass it on to their texts in the same way.
    if (wasPaused)
        for (const auto& window : windowList)
            if (window)
                window->forceResumePause();
    return wasPaused;
}

// The menu.

namespace {

/// The menu is what ends the pause that it stands for: another pause that begins while it is up, such as the page of
/// tips that an event of the play opens, must not stop it halfway in, with nothing left to press.
void keepThroughPauses(const SceneObject& part) {
    // Reaches the scripts that exist at the time of the call. Parts created later need a call of
    // their own, which is why startIn() makes a second one for the loaded list.
    for (const Ref<FwScriptBase>& script : part.getComponentsInChildren<FwScriptBase>(true))
        script->setPauseNG(true);
}

}  // namespace

const std::array<MobileFishingMenuUI::PrefabDatas, MobileFishingMenuUI::STAGE_MAX>& MobileFishingMenuUI::datas() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto table = [] {
        static constexpr std::string_view Prefix =
            "download/_res_/ui/mobile/screenm/m_000/prefabs/Pf_Mobile_Menu_FishList_";
        const auto levels = [](std::string_view stage, bool hasLevels) {
            std::vector<std::string> paths;
            // The order matters: getMedalListPath() takes level minus 1 as the index, so LvMax
            // must be fifth. For Sango and Lv2 the path ends in "FishList_Sango_Lv2_Lay_ScreenM".
            for (std::string_view level : {"Lv1", "Lv2", "Lv3", "Lv4", "LvMax"})
                if (hasLevels || level == "LvMax")
                    paths.push_back(fmt::format("{}{}_{}_Lay_ScreenM", Prefix, stage, level));
            return paths;
        };
        using S = ArcadeStageId;
        return std::array<PrefabDatas, STAGE_MAX>{
            PrefabDatas{S::Sango, levels("Sango", true)},     PrefabDatas{S::Bluehole, levels("Bluehole", true)},
            PrefabDatas{S::Ruins, levels("Ruins", true)},     PrefabDatas{S::Ship, levels("Ship", true)},
            PrefabDatas{S::DeepSea, levels("DeepSea", true)}, PrefabDatas{S::Rock, levels("Rock", true)},
            PrefabDatas{S::Otakara, levels("Otakara", false)}};
    }();
    return table;
}

std::string MobileFishingMenuUI::getMedalListPath(ArcadeStageId stageId, int stageLevel) {
    for (const PrefabDatas& entry : datas()) {
        if (entry.stageId != stageId)
            continue;
        // Level 3 of Ruins gives index 2, its Lv3 path. For Otakara index 2 is past its one path,
        // so the first is used, as for any level out of range.
        const int index = stageLevel - 1;
        return index >= 0 && index < static_cast<int>(entry.paths.size()) ? entry.paths[index] : entry.paths.front();
    }
    // An empty path means that the table has no such stage; startIn() then opens the menu without
    // a list.
    return {};
}

void MobileFishingMenuUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("textUIs", textUIs)("buttons", buttons)("sprites", sprites)("image", image);
    // The parent is handed to the request for the list without a test, while the other parts are
    // tested for null where they are used.
    fields.required("parentFishMedal", parentFishMedal);
}

void MobileFishingMenuUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::Load, {this, &MobileFishingMenuUI::stateLoad});
    // A press counts only once the menu has come in; until then its buttons are out of reach.
    registerStateAfterClipThen(*this, stateCtrl, State::In, {this, [this] {
                                                                 setTouchable(true);
                                                                 stateCtrl.changeState(State::Stay);
                                                             }});
    stateCtrl.registerState(State::Stay, {this, &MobileFishingMenuUI::stateNone});
    stateCtrl.registerState(State::Out, {this, &MobileFishingMenuUI::stateOut});
    stateCtrl.registerState(State::End, {this, &MobileFishingMenuUI::stateNone});
    forceResumePause();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        // The id is the button's place in the array, and callbackButtonClick() casts it back to a
        // ButtonId. The layout must therefore keep its buttons in the order of that enum.
        buttons[i]->setButtonId(static_cast<uint32_t>(i));
        buttons[i]->addButtonEventClickListner({this, &MobileFishingMenuUI::callbackButtonClick});
        if (i == toIndex(ButtonId::Close))
            buttons[i]->setPressSE(SoundSe::se_system_window0_close);
    }
}

bool MobileFishingMenuUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(textUIs);
}

void MobileFishingMenuUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    init();
    // Hidden once set up; stateLoad() shows it again when the list has come or is known to be
    // missing.
    setSceneObjectActive(false);
    if (const auto input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &MobileFishingMenuUI::callbackBackKey});
}

void MobileFishingMenuUI::init() {
    if (const auto& title = textUIs[toIndex(TextType::Title)])
        title->setText(localText(TextGameMobile::Mobile_FishingMenu_Title));
    static constexpr std::array Names{TextGameMobile::Mobile_FishingMenu_Quit,
                                      TextGameMobile::Mobile_FishingMenu_Option,
                                      TextGameMobile::Mobile_FishingMenu_Help};
    for (size_t i = 0; i < Names.size(); ++i)
        if (i + 1 < buttons.size() && buttons[i + 1])
            buttons[i + 1]->setButtonName(localText(Names[i]));
}

void MobileFishingMenuUI::setFishListTexture() {
    using S = ArcadeStageId;
    // The place of a stage here is its index into sprites, so Ruins takes sprites[2] and the
    // layout has to follow this order. For a stage not listed, the image stays as it is.
    static constexpr std::array Stages{S::Sango, S::Bluehole, S::Ruins, S::Ship, S::DeepSea, S::Rock, S::Otakara};
    for (size_t i = 0; i < Stages.size(); ++i)
        if (Stages[i] == stageId && image && i < sprites.size())
            image->sprite = sprites[i];
}

void MobileFishingMenuUI::startIn(ArcadeStageId stage, Callback<void(ButtonId)> onEnded) {
    callback = std::move(onEnded);
    keepThroughPauses(object());
    stageId = stage;
    // Comes before the request, whose callback asks isEnd() to tell an open menu from a closed
    // one.
    stateCtrl.changeState(State::Load);
    const std::string path = getMedalListPath(stageId, openLevelOf(stageId));
    const auto assets = FwAASManager::Instance();
    // The label is looked up in lower case, while the request below uses the path as written.
    // Without an asset manager the lookup is skipped and the list is taken to exist.
    isListMissing = path.empty() || (assets && !assets->existsLabel(toLowerAscii(path)));
    if (isListMissing) {
        // The menu opens all the same, without the cards of the stage, so that the paused play can go on. The phantom
        // stages have no list at all; only a list that the table names and the assets lack is a fault.
        if (!path.empty())
            Problems::report("the stage {} has no fish list for the play's menu", enumName(stageId));
        // No request is made, and stateLoad() goes ahead because isListMissing is set.
        return;
    }
    assetRequestPack.setup({{path}});
    FwUIInstManager::Instance()->startRequest<MobileFishingMenuMedalList>(
        {{path},
         parentFishMedal,
         {this,
          [this](Ref<MobileFishingMenuMedalList> list) {
              if (!isEnd()) {
                  // The list came after the menu's own scripts were marked, so it is marked here.
                  if (list)
                      keepThroughPauses(list->object());
                  medalList = list;
              } else if (list) {
                  // The menu closed while the list was loading. stateOut() has already run and
                  // found no list to destroy, so the late one is given back here.
                  FwUIInstManager::Instance()->destroyRequest(list->getSceneObject());
              }
          }},
         false});
}

void MobileFishingMenuUI::startOut() {
    // Touch goes off before the animation starts, so that no button is pressed while the menu
    // leaves.
    setTouchable(false);
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void MobileFishingMenuUI::callbackButtonClick(uint32_t buttonId, Ref<ButtonUIBase>) {
    // Because a press counts in Stay alone, a second one during the closing animation cannot
    // replace the first choice.
    if (!isStay() || buttonId >= toIndex(ButtonId::Count))
        return;
    // Stored now and reported later, when stateOut() calls the owner.
    pressButton = static_cast<ButtonId>(buttonId);
    startOut();
}

void MobileFishingMenuUI::callbackBackKey() {
    pressButton = ButtonId::Close;
    startOut();
    // No button was pressed, so the sound that the close button would make is played here.
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

bool MobileFishingMenuUI::forceResumePause() {
    const bool wasPaused = FwAnimUIBase::forceResumePause();
    if (wasPaused) {
        for (const auto& text : textUIs)
            if (text)
                text->forceResumePause();
        for (const auto& button : buttons)
            if (button)
                button->forceResumePause();
    }
    return wasPaused;
}

void MobileFishingMenuUI::stateLoad() {
    // Asked again on each update until the list arrives; a list known to be missing ends the wait
    // at once.
    if (!medalList && !isListMissing)
        return;
    setSceneObjectActive(true);
    // Touch stays off until the opening clip is over, when the In state's follow-up turns it on
    // and moves to Stay.
    setTouchable(false);
    playAnimation(AnimId::In);
    if (medalList)
        medalList->startIn(stageId);
    for (const auto& button : buttons)
        if (button)
            button->startIn();
    stateCtrl.changeState(State::In);
}

void MobileFishingMenuUI::stateOut() {
    // Nothing is torn down while the closing animation still shows the cards.
    if (isPlayingAnimation())
        return;
    // End is set before the list is released, so a list that arrives from now on is destroyed by
    // the request's callback.
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // The member is cleared before the object goes, so medalList does not keep pointing at a
    // destroyed list. It is null here if no list was loaded.
    if (const Ref<MobileFishingMenuMedalList> list = std::exchange(medalList, nullptr))
        FwUIInstManager::Instance()->destroyRequest(list->getSceneObject());
    // The callback destroys this menu.
    const auto ended = callback;
    // The call goes through a local copy, because the member may be gone before the call returns.
    // It has to stay the last statement: nothing of this menu may be used after it.
    if (ended)
        ended(pressButton);
}

}  // namespace tide
