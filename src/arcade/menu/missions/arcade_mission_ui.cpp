/*
 * Runs the mission screen: a list of opened stage families, then the missions of the chosen one
 * beside a card, then the taking of a reward. ArcadeMissionUI owns the groups and moves between
 * these steps; the child lists report choices through callbacks, while the screen polls their
 * isEnd, isSelecting and isDecided to know when an animation or a press is over.
 * ArcadeMissionListUI borrows the chosen group and reads it by index, so the group must stay alive
 * while the list shows it. Rows are filled on request from the scroll's update callback, so after
 * a payment the group is sorted first and the rows refreshed next.
 */
#include "arcade/menu/missions/arcade_mission_ui.h"

#include "arcade/menu/arcade_menu_input.h"
#include "arcade/menu/missions/arcade_mission_card_ui.h"
#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/menus/guide_messages.h"
#include "messages/tutorial/help_messages.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/widgets/menu_widgets.h"

namespace tide {

TIDE_TYPE(ArcadeMissionListButtonUI);
TIDE_TYPE(ArcadeMissionListUI);
TIDE_TYPE(ArcadeMissionUI);

namespace {

using Guide = AppBottomGuideUICtrlMessage;
using Preset = UIDef::BottomGuidePreset;

void setText(const Ref<FwTextUIBase>& text, std::string_view words) {
    if (text)
        text->setText(words);
}

}  // namespace

// A row.

void ArcadeMissionListButtonUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_missionTitle", _missionTitle)("_curAchievement", _curAchievement)("_maxAchievement", _maxAchievement);
    fields("_gaugeImage", _gaugeImage)("_gaugeSprites", _gaugeSprites)("_rewardImage", _rewardImage);
    fields("_rewardSprites", _rewardSprites)("_clearedObject", _clearedObject)("_receivedObject", _receivedObject);
    fields("_itemIconPrefab", _itemIconPrefab)("_itemIconPos", _itemIconPos);
}

// The icon is made only if the layout names both a prefab and a place for it; processLoadWait and
// setMissionButton therefore accept a row without one.
void ArcadeMissionListButtonUI::processLoad() {
    CursorButtonUI::processLoad();
    if (_itemIconPrefab && _itemIconPos)
        _itemIconUI = FwUIManager::Instance()->instantiate<ItemIconUI>(_itemIconPrefab, _itemIconPos);
}

bool ArcadeMissionListButtonUI::processLoadWait() {
    return CursorButtonUI::processLoadWait() && (!_itemIconUI || _itemIconUI->isScriptReady());
}

// The title field gets the explanation, because ArcadeMissionParam leaves the title empty. For an
// unpaid 10 of 10 the gauge is full, both sprites take index 1 and the cleared mark shows. Once
// paid at the last level, the reward sprite returns to index 0 and the received mark appears.
void ArcadeMissionListButtonUI::setMissionButton(const MissionParamBase& param) {
    setText(_missionTitle, param.getMissionExplanation());
    setText(_curAchievement, std::to_string(param.getCurAchievement()));
    setText(_maxAchievement, std::to_string(param.getMaxAchievement()));
    if (_gaugeImage) {
        _gaugeImage->fillAmount = param.getAchievementRate();
        _gaugeImage->sprite = _gaugeSprites[param.isCleard() ? 1 : 0];
    }
    if (_rewardImage)
        _rewardImage->sprite = _rewardSprites[param.isClaimable() ? 1 : 0];
    if (_clearedObject)
        _clearedObject->setActive(param.isCleard());
    if (_receivedObject)
        _receivedObject->setActive(param.isReceived());
    if (_itemIconUI)
        _itemIconUI->setIconValue(param.getReward());
}

// The mission list.

void ArcadeMissionListUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects)("_textUIs", _textUIs);
    fields.required("_buttonScroll", _buttonScroll);
}

// Must run before the list is opened, as the callbacks are its only way to report to its owner. An
// empty one is tolerated: the action is then simply not passed on.
void ArcadeMissionListUI::initScript(Callback<void()> cancel, ParamCallback select, ParamCallback decide, Mode mode) {
    _callbackCancel = std::move(cancel);
    _callbackSelect = std::move(select);
    _callbackDecide = std::move(decide);
    _mode = mode;
}

// MissionClear gets no handler: the list rests there while the reward is shown, until
// endMissionClear brings it back to Select.
void ArcadeMissionListUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &ArcadeMissionListUI::stateIn});
    _stateCtrl.registerState(State::Select, {this, &ArcadeMissionListUI::stateSelect});
    _stateCtrl.registerState(State::Decide, {this, &ArcadeMissionListUI::stateDecide});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMissionListUI::stateOut});
    if (_buttonScroll)
        _buttonScroll->initScript(
            6, 1, 95.0f, 0.0f, {this, &ArcadeMissionListUI::callbackSelect},
            {this, &ArcadeMissionListUI::callbackClick}, {this, &ArcadeMissionListUI::callbackUpdate},
            {this, &ArcadeMissionListUI::callbackScrollEvent}, {this, &ArcadeMissionListUI::callbackInstantiated});
}

void ArcadeMissionListUI::processLoad() {
    FwAnimUIBase::processLoad();
    _scrollbarUI =
        instantiateUnder<MenuScrollbarUI>(_prefabs, _posObjects, PrefabType::Scrollbar, PosObjType::Scrollbar);
}

bool ArcadeMissionListUI::processLoadWait() {
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && ready(_buttonScroll) && ready(_scrollbarUI) && isScriptsReady(_textUIs);
}

void ArcadeMissionListUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The scrollbar is handed a function, not values, so it can ask for the scroll rate and row
    // count whenever it needs them.
    if (_scrollbarUI && _buttonScroll)
        _scrollbarUI->setButtonUIScroll({this, [this] {
                                             return MenuScrollbarUI::ListPosition{
                                                 _buttonScroll->calcCurrentScrollRate(),
                                                 _buttonScroll->getContentCount()};
                                         }});
    // Stays hidden after loading until startIn turns it on.
    setSceneObjectActive(false);
}

bool ArcadeMissionListUI::forceResumePause() {
    if (!FwAnimUIBase::forceResumePause())
        return false;
    if (_buttonScroll)
        _buttonScroll->forceResumePause();
    if (_scrollbarUI)
        _scrollbarUI->forceResumePause();
    return true;
}

// The fishing menu has no help entry in its guide, just as ArcadeMissionUI starts the tutorial
// help only outside fishing.
void ArcadeMissionListUI::showBottomGuide() const {
    Guide::sendMsg_setupIn(
        toUnderlying(_mode == Mode::ArcadeFishing ? Preset::Decide_Back_Select : Preset::Decide_Back_Select_Help));
}

void ArcadeMissionListUI::setText(TextType type, std::string_view text) {
    // The check turns away TextType values with no slot in the array. The namespace has to be
    // spelled out, since the member of the same name hides the free function.
    if (toIndex(type) < _textUIs.size())
        tide::setText(_textUIs[toIndex(type)], text);
}

ArcadeMissionParam* ArcadeMissionListUI::paramAt(int index) const {
    return _missionParamGroup ? _missionParamGroup->getArcadeMissionParam(index) : nullptr;
}

// The row count is set before the scroll starts, so that it comes in with the new group's rows.
// The group is borrowed, not copied. With a null group the count is left alone, and the callbacks
// find no mission to act on. Input is not read until stateIn sees the scroll selecting.
void ArcadeMissionListUI::startIn(ArcadeMissionParamGroup* group, bool isScrollPosContinue) {
    _missionParamGroup = group;
    if (group && _buttonScroll)
        _buttonScroll->changeContentCount(group->getMissionCount(), isScrollPosContinue);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    if (_buttonScroll)
        _buttonScroll->startIn();
    _stateCtrl.changeState(State::In);
    if (group)
        setText(TextType::CategoryName, group->getOutlineName());
}

void ArcadeMissionListUI::startOut() {
    playAnimation(AnimId::Out);
    if (_buttonScroll)
        _buttonScroll->startOut();
    if (_scrollbarUI)
        _scrollbarUI->startOut();
    _stateCtrl.changeState(State::Out);
    Guide::sendMsg_setupOut();
}

// Called by the screen once the reward display has ended and the group is sorted. In any other
// state it does nothing. The rows are refreshed first because an index may now stand for another
// mission; the press is then cancelled so the scroll can select again.
void ArcadeMissionListUI::endMissionClear() {
    if (!_stateCtrl.checkCurrentState(State::MissionClear) || !_buttonScroll)
        return;
    _buttonScroll->forceUpdateAllButton();
    _buttonScroll->forceCurrentSelect(false);
    _buttonScroll->cancelDecided();
    _stateCtrl.changeState(State::Select);
    showBottomGuide();
}

void ArcadeMissionListUI::stateIn() {
    if (!_buttonScroll || !_buttonScroll->isSelecting())
        return;
    // The scrollbar comes in only if the list is long enough to scroll.
    if (_scrollbarUI && _buttonScroll->isScrollEnable())
        _scrollbarUI->startIn();
    _stateCtrl.changeState(State::Select);
    showBottomGuide();
}

void ArcadeMissionListUI::stateSelect() {
    // When updateButtonSelecting answers true the frame ends here, so decide and cancel are not
    // read in that same frame.
    if (!_buttonScroll || !_buttonScroll->isSelecting() || _buttonScroll->updateButtonSelecting())
        return;
    if (UIInputDef::isDecide())
        decideMission();
    else if (ArcadeMenuInput::isCancelAndSE() && _callbackCancel)
        _callbackCancel();
}

// Reached from the decide input and from a click. A mission at 4 of 10, a paid one and an index
// past the end all get the beep; an unpaid 10 of 10 goes on to be pressed.
void ArcadeMissionListUI::decideMission() {
    if (!_buttonScroll)
        return;
    const int index = _buttonScroll->getCurrentButtonIndex();
    if (!_missionParamGroup || !_missionParamGroup->isMissionCleard(index) ||
        _missionParamGroup->isRewardReceived(index)) {
        SoundAcc::playSE(SoundSe::se_system_beep);
        return;
    }
    // A negative answer means that no button was pressed, and the list stays as it is.
    const int pushed = _buttonScroll->decideButton();
    if (pushed < 0)
        return;
    ArcadeMissionParam* param = paramAt(pushed);
    // Claimability has to be tested before the callback, because the callback starts the payment,
    // which changes the mission's state.
    if (_callbackDecide && param && param->isClaimable()) {
        _callbackDecide(*param);
        _stateCtrl.changeState(State::Decide);
        Guide::sendMsg_setupOut();
    } else {
        // The button is already pressed by now, so the press must be taken back or the list would
        // stay decided with nothing to follow.
        _buttonScroll->cancelDecided();
    }
}

// Waits for the button's press to finish before resting in MissionClear, the one state
// endMissionClear accepts.
void ArcadeMissionListUI::stateDecide() {
    if (_buttonScroll && _buttonScroll->isDecided())
        _stateCtrl.changeState(State::MissionClear);
}

// End is reached only when the out clip has finished; ArcadeMissionUI waits for it before bringing
// the stage list back.
void ArcadeMissionListUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void ArcadeMissionListUI::callbackSelect(Ref<ButtonUIBase>, int index) {
    if (ArcadeMissionParam* param = paramAt(index); param && _callbackSelect)
        _callbackSelect(*param);
}

// The scroll may report a click at other times too, so only one made in Select counts.
void ArcadeMissionListUI::callbackClick(Ref<ButtonUIBase>, int) {
    if (_stateCtrl.checkCurrentState(State::Select))
        decideMission();
}

// If the button is not a mission row or the index has no mission, the row keeps what it showed
// before.
void ArcadeMissionListUI::callbackUpdate(Ref<ButtonUIBase> button, int index) {
    const auto row = button.as<ArcadeMissionListButtonUI>();
    if (const MissionParamBase* param = _missionParamGroup ? _missionParamGroup->getMissionParam(index) : nullptr;
        row && param)
        row->setMissionButton(*param);
}

// The screen.

void ArcadeMissionUI::describe(Fields& fields) {
    ArcadeMainMenuContentUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects).required("_stageButtonScroll", _stageButtonScroll);
}

template <class T>
Ref<T> ArcadeMissionUI::instantiate(PrefabType prefab, PosObjType place) {
    return instantiateUnder<T>(_prefabs, _posObjects, prefab, place);
}

// MissionListIn and MissionSelect get no handler: in them the mission list runs itself, and the
// screen moves on when its cancel or decide callback is called.
void ArcadeMissionUI::processAwake() {
    ArcadeMainMenuContentUIBase::processAwake();
    _stateCtrl.registerState(State::StageSelectIn, {this, &ArcadeMissionUI::stateStageSelectIn});
    _stateCtrl.registerState(State::StageSelect, {this, &ArcadeMissionUI::stateStageSelect});
    _stateCtrl.registerState(State::StageDecide, {this, &ArcadeMissionUI::stateStageDecide});
    _stateCtrl.registerState(State::StageSelectOut, {this, &ArcadeMissionUI::stateStageSelectOut});
    _stateCtrl.registerState(State::MissionClear, {this, &ArcadeMissionUI::stateMissionClear});
    _stateCtrl.registerState(State::MissionListOut, {this, &ArcadeMissionUI::stateMissionListOut});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMissionUI::stateOut});
    if (_stageButtonScroll)
        _stageButtonScroll->initScript(7, 2, 85.0f, 55.0f, {this, &ArcadeMissionUI::callbackStageSelect},
                                       {this, &ArcadeMissionUI::callbackStageClick},
                                       {this, &ArcadeMissionUI::callbackStageUpdate},
                                       {this, &ArcadeMissionUI::callbackStageScrollEvent});
}

void ArcadeMissionUI::processLoad() {
    ArcadeMainMenuContentUIBase::processLoad();
    // Its lists go back, refuse and decide with these.
    SoundAcc::loadSE({SoundSe::se_system_cancel, SoundSe::se_system_beep, SoundSe::se_system_decide});
    forceUpdateParameter();
    _missionListUI = instantiate<ArcadeMissionListUI>(PrefabType::MissionList, PosObjType::MissionList);
    // The callbacks and the mode are given straight after creation, well before the list can be
    // opened.
    if (_missionListUI)
        _missionListUI->initScript(
            {this, &ArcadeMissionUI::callbackMissionCancel}, {this, &ArcadeMissionUI::callbackMissionSelect},
            {this, &ArcadeMissionUI::callbackMissionDecide},
            _isFishing ? ArcadeMissionListUI::Mode::ArcadeFishing : ArcadeMissionListUI::Mode::Arcade);
    _missionCardUI = instantiate<ArcadeMissionCardUI>(PrefabType::Mission, PosObjType::Mission);
    _menuSelectArrowUI = instantiate<MenuSelectArrowUI>(PrefabType::SelectArrow, PosObjType::SelectArrow);
    _missionClearUI = instantiate<ArcadeMissionClearUI>(PrefabType::MissionClear, PosObjType::MissionClear);
    if (_missionClearUI)
        _missionClearUI->initScript(_isFishing);
}

bool ArcadeMissionUI::processLoadWait() {
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    // Parts the layout does not provide count as ready; the sounds asked for in processLoad must
    // have arrived as well.
    return ArcadeMainMenuContentUIBase::processLoadWait() && ready(_missionCardUI) && ready(_missionListUI) &&
           ready(_menuSelectArrowUI) && ready(_missionClearUI) && ready(_stageButtonScroll) && SoundAcc::isLoadFinish();
}

void ArcadeMissionUI::processInitialize() {
    ArcadeMainMenuContentUIBase::processInitialize();
    if (_stageButtonScroll)
        _stageButtonScroll->changeContentCount(getOpendCount(), false);
    setSceneObjectActive(false);
}

// The children are resumed only when the screen's own resume took effect.
bool ArcadeMissionUI::forceResumePause() {
    if (!ArcadeMainMenuContentUIBase::forceResumePause())
        return false;
    for (const Ref<FwAnimUIBase> child :
         {Ref<FwAnimUIBase>(_stageButtonScroll), Ref<FwAnimUIBase>(_menuSelectArrowUI),
          Ref<FwAnimUIBase>(_missionListUI), Ref<FwAnimUIBase>(_missionCardUI), Ref<FwAnimUIBase>(_missionClearUI)}) {
        if (child)
            child->forceResumePause();
    }
    return true;
}

// The families.

bool ArcadeMissionUI::existsMissionCleared() const {
    return ArcadeMissionParamGroup::existsMissionCleared(_missionParamGroups);
}

int ArcadeMissionUI::getOpendCount() const {
    return static_cast<int>(
        std::ranges::count_if(_missionParamGroups, [](const auto& group) { return group && group->isOpend(); }));
}

// Buttons number the opened groups alone, while the array goes by outline. If places 1 and 3 are
// open, 0 is empty and 2 is closed, button 0 gives 1 and button 1 gives 3. The counter moves only
// for opened groups, as the tests before it stop the evaluation. A negative index, or one past the
// last opened group, gives -1.
int ArcadeMissionUI::convIndexToOpendGroupIndex(int index) const {
    for (int outline = 0, open = 0; outline < OutlineCount; ++outline) {
        const auto& group = _missionParamGroups[outline];
        if (group && group->isOpend() && open++ == index)
            return outline;
    }
    return -1;
}

ArcadeMissionParamGroup* ArcadeMissionUI::groupOfButton(int index) const {
    const int outline = convIndexToOpendGroupIndex(index);
    return outline >= 0 ? _missionParamGroups[outline].get() : nullptr;
}

// What is remembered is the button's index, not the outline, so it has to be converted on each
// use.
ArcadeMissionParamGroup* ArcadeMissionUI::getDecidedMissionParamGroup() const {
    return groupOfButton(_decideStageButtonIndex);
}

// Coming in and going.

void ArcadeMissionUI::startIn() {
    setSceneObjectActive(true);
    forceUpdateParameter();
    // With no family open there is nothing to list: the menu hands back at once.
    if (getOpendCount() == 0) {
        setSceneObjectActive(false);
        _stateCtrl.changeState(State::End);
        return;
    }
    if (_missionCardUI)
        _missionCardUI->startBackIn();
    _stateCtrl.changeState(State::StageSelectIn);
    if (_stageButtonScroll) {
        _stageButtonScroll->changeContentCount(getOpendCount(), false);
        // Returns the cursor to the family chosen last. The opened count may be smaller than
        // before: index 4 with 3 opened becomes 2. The count is at least 1 here, as the empty case
        // has already returned.
        if (_decideStageButtonIndex >= 0)
            _stageButtonScroll->forceSelect(std::min(_decideStageButtonIndex, getOpendCount() - 1), true);
        _stageButtonScroll->startIn();
    }
    AppScreenTitleUICtrlMessage::sendMsg_setupIn(UIDef::getScreenTitleNames(UIDef::ScreenTitleType::ArcadeMission));
}

// Starts the leaving of each part, but stateOut waits for the stage list alone before the screen
// is turned off.
void ArcadeMissionUI::startOut() {
    if (_stageButtonScroll)
        _stageButtonScroll->startOut();
    if (_menuSelectArrowUI)
        _menuSelectArrowUI->startOut();
    if (_missionCardUI)
        _missionCardUI->startBackOut();
    _stateCtrl.changeState(State::Out);
    Guide::sendMsg_setupOut();
    AppScreenTitleUICtrlMessage::sendMsg_setupOut();
}

void ArcadeMissionUI::showBottomGuide() const {
    Guide::sendMsg_setupIn(toUnderlying(_isFishing ? Preset::Decide_Back_Select : Preset::Decide_Back_Select_Help));
}

// Holds input back until the stage list has come in. The arrows appear only for a list that
// scrolls.
void ArcadeMissionUI::stateStageSelectIn() {
    if (!_stageButtonScroll || !_stageButtonScroll->isSelecting())
        return;
    if (_menuSelectArrowUI && _stageButtonScroll->isScrollEnable())
        _menuSelectArrowUI->startIn();
    showBottomGuide();
    _stateCtrl.changeState(State::StageSelect);
    if (!_isFishing)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::ArcadeMenu_Mission, false, true);
}

void ArcadeMissionUI::stateStageSelect() {
    // As in the mission list, a frame in which updateButtonSelecting answers true reads neither
    // decide nor cancel.
    if (!_stageButtonScroll || !_stageButtonScroll->isSelecting() || _stageButtonScroll->updateButtonSelecting())
        return;
    if (UIInputDef::isDecide())
        decideStage();
    else if (ArcadeMenuInput::isCancelAndSE())
        startOut();
}

void ArcadeMissionUI::decideStage() {
    // The test is repeated because a click comes here directly, without passing through
    // stateStageSelect.
    if (!_stageButtonScroll || !_stageButtonScroll->isSelecting())
        return;
    _decideStageButtonIndex = _stageButtonScroll->decideButton();
    if (_decideStageButtonIndex < 0)
        return;
    Guide::sendMsg_setupOut();
    _stateCtrl.changeState(State::StageDecide);
}

// Waits for the press to finish, then sends the stage list away and starts loading the fish
// pictures, so that the load runs during the closing animation.
void ArcadeMissionUI::stateStageDecide() {
    if (!_stageButtonScroll || !_stageButtonScroll->isDecided())
        return;
    if (_missionCardUI)
        _missionCardUI->startBackChangeOut();
    _stageButtonScroll->startOut();
    if (_menuSelectArrowUI && _stageButtonScroll->isScrollEnable())
        _menuSelectArrowUI->startOut();
    const ArcadeMissionParamGroup* group = getDecidedMissionParamGroup();
    // The clamp keeps the slot between 0 and OutlineCount - 1. A loader is made on the first visit
    // and kept, so a later one does not load again. A group without a stage gets none.
    auto& loader = _fishSpriteLoaders[std::clamp(_decideStageButtonIndex, 0, OutlineCount - 1)];
    if (!loader && group && group->getArcadeStageId() != MissionParamBase::NoMissionId) {
        loader = std::make_unique<FishSpriteLoader>();
        loader->startLoad(ArcadeStageId{group->getArcadeStageId()});
    }
    _stateCtrl.changeState(State::StageSelectOut);
}

void ArcadeMissionUI::stateStageSelectOut() {
    const auto& loader = _fishSpriteLoaders[std::clamp(_decideStageButtonIndex, 0, OutlineCount - 1)];
    // Both the stage list's exit and the picture load must be over; with no loader only the exit
    // is waited for.
    if ((_stageButtonScroll && !_stageButtonScroll->isEnd()) || (loader && !loader->isLoadEnd()))
        return;
    ArcadeMissionParamGroup* group = getDecidedMissionParamGroup();
    // The pictures must be in the missions before the list starts, since its select callback
    // passes a mission to the card. A null loader is accepted and changes nothing.
    if (group)
        group->setupFishSprite(loader.get());
    if (_missionCardUI)
        _missionCardUI->startFrontChangeIn();
    if (_missionListUI)
        _missionListUI->startIn(group, false);
    _stateCtrl.changeState(State::MissionListIn);
}

void ArcadeMissionUI::stateMissionClear() {
    if (_missionClearUI && !_missionClearUI->isEnd())
        return;
    // The payment may have changed the mission's place, so the group is sorted before
    // endMissionClear refreshes the rows by index. Sorting waits until the reward display has
    // ended.
    if (ArcadeMissionParamGroup* group = getDecidedMissionParamGroup())
        group->sort();
    if (_missionListUI)
        _missionListUI->endMissionClear();
    _stateCtrl.changeState(State::MissionSelect);
}

// Once the mission list is gone, startIn opens the stage list again, with the cursor on the family
// just left.
void ArcadeMissionUI::stateMissionListOut() {
    if (!_missionListUI || _missionListUI->isEnd())
        startIn();
}

void ArcadeMissionUI::stateOut() {
    if (_stageButtonScroll && !_stageButtonScroll->isEnd())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// What the lists tell it.

void ArcadeMissionUI::callbackStageClick(Ref<ButtonUIBase>, int) {
    if (_stateCtrl.checkCurrentState(State::StageSelect))
        decideStage();
}

// Fills a stage button with its family's name. The notice on its frame follows whether the family
// has a reward to take, so it must be refreshed after a payment to go out.
void ArcadeMissionUI::callbackStageUpdate(Ref<ButtonUIBase> button, int index) {
    const ArcadeMissionParamGroup* group = groupOfButton(index);
    if (!group || !button)
        return;
    button->setButtonName(group->getOutlineName());
    if (const auto cursorButton = button.as<ButtonUI>()) {
        if (const auto frame = cursorButton->getButtonParentUI().as<ArcadeMainMenuButtonParentUI>())
            frame->startNoticeInOrOut(group->existsMissionCleared());
    }
}

void ArcadeMissionUI::callbackStageScrollEvent(ButtonUIScroll::ScrollEvent event) {
    if (_menuSelectArrowUI && _stageButtonScroll)
        _stageButtonScroll->leadSelectArrows(*_menuSelectArrowUI, event);
}

// Starts the card's turn and the list's exit together; stateMissionListOut then waits for the list
// alone.
void ArcadeMissionUI::callbackMissionCancel() {
    if (_missionCardUI)
        _missionCardUI->startFrontChangeOut();
    if (_missionListUI)
        _missionListUI->startOut();
    _stateCtrl.changeState(State::MissionListOut);
}

void ArcadeMissionUI::callbackMissionSelect(ArcadeMissionParam& param) {
    if (!_missionCardUI)
        return;
    // The card is filled before its select animation starts, so that the animation shows the newly
    // chosen mission.
    _missionCardUI->setMissionCard(param);
    _missionCardUI->startFrontSelect();
}

// ArcadeMissionClearUI keeps a pointer to this mission while it plays, so the group that owns it
// must not be replaced until stateMissionClear sees the end.
void ArcadeMissionUI::callbackMissionDecide(ArcadeMissionParam& param) {
    if (_missionClearUI)
        _missionClearUI->startIn(param);
    _stateCtrl.changeState(State::MissionClear);
}

}  // namespace tide
