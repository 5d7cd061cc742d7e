/*
 * Turns messages into calls on the parts that make up one seat. The rod strip, rod tab and gold
 * float tab come from the layout through describe, while processLoad builds the net, the two catch
 * presentations and the rod confirmation from prefabs. A part may be absent, so the handlers test
 * for it before use. The longest path is that of a catch: the fish message prepares the
 * presentation and starts the net, and later net messages start and end that presentation.
 */
#include "arcade/hud/seat/player_main_ui.h"

#include "arcade/hud/seat/player_gold_float_tab_ui.h"
#include "arcade/hud/seat/player_net_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/stage/rod_confirm_ui.h"
#include "arcade/presentation/fang_get_ui.h"
#include "arcade/presentation/fish_get_param.h"
#include "arcade/presentation/fish_get_ui_controller.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/jewel_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/tutorial/tutorial_messages.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(PlayerMainUI);

using RodCtrl = AppRodSelectUICtrlMessage::CtrlType;

void PlayerMainUI::resetStation(const StationResetParam& param) {
    if (!_goldFloatTabUI)
        return;
    // The tab must be at End first, or startInitAndIn would change its number without an entrance.
    // With a count of 0 the second call does nothing, so the tab stays hidden.
    _goldFloatTabUI->forceEnd();
    _goldFloatTabUI->startInitAndIn(param.goldFloatCount);
}

void PlayerMainUI::setActiveRodSelect(bool isActive) {
    if (_rodSelectConfirmUI)
        _rodSelectConfirmUI->setSceneObjectActive(isActive);
}

std::map<int, Vec2> PlayerMainUI::getRodButtonPosList() const {
    // Without a strip the caller gets an empty map, so a lookup by rod type has to allow for a
    // missing entry.
    return _rodSelectUI ? _rodSelectUI->getRodButtonPositionList() : std::map<int, Vec2>{};
}

void PlayerMainUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& widget = _textUIs[toIndex(type)])
        widget->setText(text);
}

void PlayerMainUI::callbackRodCancelButtonEvent(FwUIButtonEvent event, uint32_t /*buttonId*/) {
    if (event == FwUIButtonEvent::Click)
        AppRodSelectUIStateMessage(_selfPlayerIndex).setupCancelButtonTouched().send();
}

void PlayerMainUI::callbackIconTouched(AppDef::RodType /*rodType*/, uint32_t /*scriptUId*/) {
    AppRodSelectUIStateMessage(_selfPlayerIndex).setupCancelButtonTouched().send();
}

void PlayerMainUI::startRodSelectInAnimation() {
    startIn();
    // The seat is shown first, then the strip is started only if it has ended. A repeated show
    // command while the rods are up therefore neither replays the clip nor restarts the strip.
    if (!isSceneObjectActive() || !_rodSelectUI || !_rodSelectUI->isEnd())
        return;
    playAnimation(AnimId::RodSelectIn);
    // The confirmation of an earlier choice must not stand beside a strip that is open for a new
    // one.
    setActiveRodSelect(false);
    _rodSelectUI->start();
}

void PlayerMainUI::startRodSelectOutAnimation() {
    // The counterpart of the test in startRodSelectInAnimation: a strip that has already ended
    // does not play its exit again.
    if (!_rodSelectUI || _rodSelectUI->isEnd())
        return;
    playAnimation(AnimId::RodSelectOut);
    _rodSelectUI->end();
}

void PlayerMainUI::startOutForAdWindow() {
    // Unlike startRodSelectOutAnimation, this does not ask whether the strip has ended, and it
    // takes the whole seat out along with the rods.
    playAnimation(AnimId::RodSelectOut);
    if (_rodSelectUI)
        _rodSelectUI->end();
    startOut();
}

void PlayerMainUI::startFishGet(const AppFishStateMessage& message) {
    const FishGetParam param = FishGetParam::createFishGetParamByMsg(message);
    // The parameters must be in place before the net starts. When StorageInEnd arrives,
    // callbackNetState passes on only the net's centre, so the presentation has to know its fish
    // by then.
    if (_fishGetUICtrl)
        _fishGetUICtrl->setFishGetParam(param);
    if (_netUI) {
        _netUI->startStorage(param);
    } else {
        // The seat waits for its catch to be stored: without a net, it is stored at once.
        using NetState = AppNetStateMessage::NetState;
        for (const NetState state :
             {NetState::StorageInStart, NetState::StorageInEnd, NetState::StorageOutStart, NetState::StorageOutFinish})
            AppNetStateMessage(_selfPlayerIndex, state, param.fishClassId, nullptr, param.fishID).send();
    }
    AppCountLimitUIMessage::sendMsg_setupOut();
}

void PlayerMainUI::describe(Fields& fields) {
    PlayerSeatUIBase::describe(fields);
    fields("_prefabObjects", _prefabObjects).required("_posObjects", _posObjects);
    fields("_textUIs", _textUIs).required("_rodSelectUI", _rodSelectUI);
    fields.required("_rodTabUI", _rodTabUI).required("_goldFloatTabUI", _goldFloatTabUI);
}

// Loading.

void PlayerMainUI::processAwake() {
    // Each of the eleven handlers registered here is removed again in processOnDestroy, so a
    // handler added to one list belongs in the other as well.
    PlayerSeatUIBase::processAwake();
    listen(&PlayerMainUI::callbackRodSelectUICtrl);
    listen(&PlayerMainUI::callbackRodSelectUIState);
    listen(&PlayerMainUI::callbackFishState);
    listen(&PlayerMainUI::callbackNetState);
    listen(&PlayerMainUI::callbackStageFadeUIState);
    listen(&PlayerMainUI::callbackFangGetUICtrl);
    listen(&PlayerMainUI::callbackFangGetUIState);
    listen(&PlayerMainUI::callbackGoldFloatGetUICtrl);
    listen(&PlayerMainUI::callbackGoldFloatTabUICtrl);
    listen(&PlayerMainUI::callbackFishingPlayerRodSelectUI);
    listen(&PlayerMainUI::callbackJewelGetUICtrl);
}

void PlayerMainUI::processLoad() {
    PlayerSeatUIBase::processLoad();
    if (_rodSelectUI)
        _rodSelectUI->setPlayerIndex(_selfPlayerIndex);

    // The net draws on a layer of its own, below the fish that it lands.
    const Ref<SceneObject> netParent = SceneObject::create("NetParent", _posObjects[toIndex(PosObjType::Low)]);
    netParent->setLayer(getSceneObjectLayer());
    netParent->addComponent<RectTransform>();
    const Ref<Canvas> canvas = netParent->addComponent<Canvas>();
    // The override frees this canvas from its parent's drawing order, so that the layer and order
    // set below decide where the net is drawn.
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::Low;
    canvas->sortingOrder = 0;

    FwUIManager& ui = *FwUIManager::Instance();
    // Of the four prefabs, only a missing net is reported; the other three are simply left out.
    // The assignment in the second condition also covers an instantiation that yields nothing, in
    // which case the setup below is skipped.
    if (!_prefabObjects[toIndex(PrefabType::Net)])
        Problems::report("The seat {} has no net to land its fish with", getSceneObjectName());
    else if ((_netUI = ui.instantiate<PlayerNetUI>(_prefabObjects[toIndex(PrefabType::Net)], netParent))) {
        // Only the depth is replaced. The position is read first so that the x and y from the
        // prefab are kept.
        Vec3 at = _netUI->getLocalPosition();
        at.z = UIDef::UI_FAR_POSITION;
        _netUI->setLocalPosition(at);
        _netUI->initScript(_selfPlayerIndex, PlayerNetUI::NetMode::Arcade);
    }
    const Ref<SceneObject> high = _posObjects[toIndex(PosObjType::High)];
    // The type to instantiate is deduced from the member passed in, so the member and the prefab
    // index must belong together. Without a prefab the member stays null, which is why each call
    // below is followed by a test.
    const auto make = [&]<class T>(Ref<T>& part, PrefabType type) {
        if (const Ref<SceneObject>& prefab = _prefabObjects[toIndex(type)])
            part = ui.instantiate<T>(prefab, high);
    };
    // This comes after the net has been made, because the controller is given the net's scene
    // object here, or null if there is none.
    make(_fishGetUICtrl, PrefabType::FishGet);
    if (_fishGetUICtrl)
        _fishGetUICtrl->initScript(_netUI ? _netUI->getSceneObject() : nullptr, UIDef::GettingMode::Arcade,
                                   _selfPlayerIndex);
    make(_fangGetUI, PrefabType::FangGet);
    if (_fangGetUI)
        _fangGetUI->initScript(_selfPlayerIndex);
    make(_rodSelectConfirmUI, PrefabType::RodSelectConfirm);
    if (_rodSelectConfirmUI)
        _rodSelectConfirmUI->initScript(_selfPlayerIndex);
}

bool PlayerMainUI::processLoadWait() {
    // A part that does not exist counts as ready; otherwise a seat without one of the optional
    // prefabs would never finish loading.
    const auto ready = [](const auto& part) { return !part || part->isScriptReady(); };
    return PlayerSeatUIBase::processLoadWait() && ready(_rodSelectUI) && ready(_netUI) && ready(_fishGetUICtrl) &&
           ready(_fangGetUI) && ready(_rodSelectConfirmUI);
}

void PlayerMainUI::processOnDestroy() {
    PlayerSeatUIBase::processOnDestroy();
    stopListening(&PlayerMainUI::callbackRodSelectUICtrl);
    stopListening(&PlayerMainUI::callbackRodSelectUIState);
    stopListening(&PlayerMainUI::callbackFishState);
    stopListening(&PlayerMainUI::callbackNetState);
    stopListening(&PlayerMainUI::callbackStageFadeUIState);
    stopListening(&PlayerMainUI::callbackFangGetUICtrl);
    stopListening(&PlayerMainUI::callbackFangGetUIState);
    stopListening(&PlayerMainUI::callbackGoldFloatGetUICtrl);
    stopListening(&PlayerMainUI::callbackGoldFloatTabUICtrl);
    stopListening(&PlayerMainUI::callbackFishingPlayerRodSelectUI);
    stopListening(&PlayerMainUI::callbackJewelGetUICtrl);
}

void PlayerMainUI::onOutEnd() {
    AppRodSelectUICtrlMessage(0, RodCtrl::RodOutEnd).send();
}

// The messages.

void PlayerMainUI::callbackRodSelectUICtrl(AppRodSelectUICtrlMessage& message) {
    // The strip is tested once here, so the cases below use it directly. The message also carries
    // answers back: after an early return, currentSelectedRodType still holds what the sender put
    // there.
    if (message.playerIndex != _selfPlayerIndex || !_rodSelectUI || !_rodSelectUI->isScriptReady())
        return;
    switch (message.ctrlType) {
        case RodCtrl::ShowUI:
            startRodSelectInAnimation();
            // The tab of the chosen rod leaves while a new choice is being made. It returns
            // through callbackRodSelectUIState once a rod is confirmed.
            if (_rodTabUI)
                _rodTabUI->startOut();
            break;
        case RodCtrl::HideUI: startRodSelectOutAnimation(); break;
        case RodCtrl::HideUIForAdWindow: startOutForAdWindow(); break;
        case RodCtrl::EnableRodTypeSet: _rodSelectUI->setEnableRod(message.enableRodType); break;
        case RodCtrl::LeftSelect:
        // Both directions share one call: the argument is true for LeftSelect and false for
        // RightSelect.
        case RodCtrl::RightSelect: _rodSelectUI->select(message.ctrlType == RodCtrl::LeftSelect); break;
        case RodCtrl::SelectedRodTypeGet: message.currentSelectedRodType = _rodSelectUI->getTouchedRodType(); break;
        case RodCtrl::Confirm:
            // The rod is read only after the confirmation, so the sender and the confirmation
            // display both get the rod that the strip settled on.
            _rodSelectUI->confirm(message.isGoldRod, false);
            message.currentSelectedRodType = _rodSelectUI->getTouchedRodType();
            if (_rodSelectConfirmUI)
                _rodSelectConfirmUI->setSelectRod(message.currentSelectedRodType);
            break;
        // Here currentSelectedRodType is an input. The strip opens, is set to the rod named by the
        // message and is confirmed at once, without waiting for a choice. The order matters, since
        // confirm is not told the rod type and works on what the strip holds.
        case RodCtrl::ReelBackShowUI:
            startRodSelectInAnimation();
            _rodSelectUI->setTouchedRodType(message.currentSelectedRodType);
            _rodSelectUI->confirm(message.isGoldRod, true);
            break;
        case RodCtrl::setSceneObjectActive: _rodSelectUI->setSceneObjectActive(message.sceneObjectActive); break;
        // The seat sends this one itself in onOutEnd, so its own handler has nothing to do.
        case RodCtrl::RodOutEnd: break;
    }
}

void PlayerMainUI::callbackRodSelectUIState(AppRodSelectUIStateMessage& message) {
    if (message.playerIndex != _selfPlayerIndex || !_rodTabUI)
        return;
    // Other states of the selection leave the tab alone.
    if (message.rodSelectState == AppRodSelectUIStateMessage::RodSelectState::Confirmed)
        _rodTabUI->startIn(message.confirmedRodType, message.isGoldRod);
}

void PlayerMainUI::callbackFishState(AppFishStateMessage& message) {
    using FishState = AppFishStateMessage::State;
    if (message.playerIndex != _selfPlayerIndex || !_netUI)
        return;
    switch (message.state) {
        // A hit opens the net for the fish's class, and then either a catch starts the storing or
        // a loss sends the net away. The presentation is not started from here but from
        // callbackNetState.
        case FishState::Hit: _netUI->startIn(message.getFishClassId()); break;
        case FishState::Get: startFishGet(message); break;
        case FishState::Lost: _netUI->startOut(true); break;
        default: break;
    }
}

void PlayerMainUI::callbackNetState(AppNetStateMessage& message) {
    using NetState = AppNetStateMessage::NetState;
    if (message.playerIndex != _selfPlayerIndex || !_fishGetUICtrl)
        return;
    // The catch is presented at the net's centre once the fish is in, and ends when the net has dropped away.
    if (message.netState == NetState::StorageInEnd)
        _fishGetUICtrl->start(message.netCenterTransform);
    else if (message.netState == NetState::StorageOutFinish)
        _fishGetUICtrl->forceEnd();
}

void PlayerMainUI::callbackStageFadeUIState(AppStageFadeUIStateMessage& message) {
    // Only the end of a fade-in counts, and the message is not matched against a seat index, so
    // every seat that hears it is reset.
    if (message.fadeState != AppStageFadeUIStateMessage::FadeState::FadeInFinish)
        return;
    if (_netUI)
        _netUI->end();
    // The main object is switched on although the seat itself is hidden just below, so an earlier
    // hiding of it does not carry over to the next time the seat is shown.
    if (_mainObject)
        _mainObject->setActive(true);
    setSceneObjectActive(false);
}

void PlayerMainUI::callbackFangGetUICtrl(AppFangGetUICtrlMessage& message) {
    if (message.playerIndex != _selfPlayerIndex)
        return;
    const Ref<SceneObject>& credit = _posObjects[toIndex(PosObjType::Credit)];
    if (_fangGetUI) {
        // If the layout has no credit position, the medals fly to the origin instead.
        _fangGetUI->startIn(message.medalCount, message.moveStartPos, credit ? credit->getPosition() : Vec3(0));
        return;
    }
    // The fang's medals are paid when its presentation is over; without one, at once.
    AppFangGetUIStateMessage(_selfPlayerIndex, message.medalCount).send();
}

void PlayerMainUI::callbackFangGetUIState(AppFangGetUIStateMessage& /*message*/) {}

void PlayerMainUI::callbackGoldFloatGetUICtrl(AppGoldFloatGetUICtrlMessage& message) {
    // The count passed on is the stock after the win, which the tab adopts as it is rather than
    // adding it to its own.
    if (message.playerIndex == _selfPlayerIndex && _goldFloatTabUI)
        _goldFloatTabUI->startGoldFloatGet(message.goldFloatCount, message.moveStartPos);
}

void PlayerMainUI::callbackGoldFloatTabUICtrl(AppGoldFloatTabUICtrlMessage& message) {
    if (message.playerIndex != _selfPlayerIndex || !_goldFloatTabUI)
        return;
    // Init is the only type told apart; any other one takes a single float from the stock.
    if (message.ctrlType == AppGoldFloatTabUICtrlMessage::CtrlType::Init)
        _goldFloatTabUI->startInitAndIn(message.goldFloatCount);
    else
        _goldFloatTabUI->useGoldFloat();
}

void PlayerMainUI::callbackFishingPlayerRodSelectUI(AppFishingPlayerRodSelectUIMessage& message) {
    using Kind = AppFishingPlayerRodSelectUIMessage::MsgType;
    // The message is matched by rod type and not by seat index. A seat without a strip, or a strip
    // without an icon for that rod, ignores it.
    const Ref<PlayerRodSelectIconUI> icon = _rodSelectUI ? _rodSelectUI->getRodSelectIcon(message.rodType) : nullptr;
    if (!icon)
        return;
    switch (message.msgType) {
        case Kind::SetTutorialCanvas: icon->setTutorialCanvas(true, false); break;
        case Kind::RevartTutorialCanvas: icon->revertParent(); break;
        case Kind::HandDisp: {
            // The hand comes from the open water beside the strip, never from between two rods, where it would stand
            // over the neighbour's price: from the left for the first rod, from the right for the others.
            using Angle = MobileTutorialSetHandUIInitParam::HandAngleType;
            MobileTutorialSetHandUIInitParam hand;
            hand.setInitPram(MobileTutorialSetHandUIInitParam::HandType::HandOnly,
                             message.rodType == AppDef::RodType::Normal ? Angle::RightDown : Angle::LeftDown,
                             icon->getSceneObject(), {});
            AppMobileTutorialUIMessage::sendMsg_HandIn(hand);
            break;
        }
    }
}

void PlayerMainUI::callbackJewelGetUICtrl(AppJewelGetUICtrlMessage& /*message*/) {}

}  // namespace tide
