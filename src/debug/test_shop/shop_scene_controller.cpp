/*
 * Builds five element buttons with a dialog for each, beside a list that leads home, and routes
 * taps and the pad to the same callbacks. Everything is made while loading, so opening a dialog
 * only starts its way in. A button's id is also the index of its dialog, which ties the two arrays
 * together. The pad belongs either to the list or to the elements, as focusList decides, and an
 * open dialog takes it from both. Once goHome has run, the pad is no longer read.
 */
#include "debug/test_shop/shop_scene_controller.h"

#include <fmt/format.h>

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/rect_transform.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/screens/director_params.h"
#include "ui/buttons/button_ui.h"
#include "ui/lists/button_ui_layout_scroll.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ShopMenuDialogTest);
TIDE_TYPE(ShopSceneController);

namespace {

constexpr std::string_view DIALOG_OBJECT_NAME = "Pf_Mobile_ShopSelectMenu_ScreenQ";

/// A button is asked to come in only when it is out: asking one that stands would start its way in again each frame,
/// and a press under way would never end in a click.
void keepIn(const Ref<ButtonUI>& button) {
    if (button && button->isEnd())
        button->startIn();
}

}  // namespace

// The test dialog.

void ShopMenuDialogTest::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_buttonUIScroll", _buttonUIScroll).required("_text", _text);
}

void ShopMenuDialogTest::processLoad() {
    ShownPanelUI::processLoad();
    _buttonUIScroll->addButtonEventClickListner({this, &ShopMenuDialogTest::callbackClickedShopMenuButton});
}

void ShopMenuDialogTest::processUpdate() {
    ShownPanelUI::processUpdate();
    // Repeated each frame, so the close button returns by itself whenever it has gone out.
    keepIn(_buttonUIScroll);
}

void ShopMenuDialogTest::setElementId(int eId) {
    _text->setText(fmt::format("これは項目{}です", eId));
}

void ShopMenuDialogTest::callbackClickedShopMenuButton(uint32_t /*buttonId*/, Ref<ButtonUIBase> /*button*/) {
    // The object is switched off directly, which is why isShown looks at the active flag and not
    // at a panel state. The pad calls this with 0 and no button, so neither argument may be relied
    // on.
    setSceneObjectActive(false);
}

// The test shop.

const std::array<FwResourceLoadData, toIndex(ShopSceneController::ResType::Count)> ShopSceneController::ResourceDatas{{
    {"builtin/_res_/ui/shared/Common/Button/Prefabs/Pf_CmnButton_0"},
    {"download/_res_/ui/mobile/screenq/q_000/prefabs/pf_mobile_shopselectmenu_screenq"},
}};

void ShopSceneController::describe(Fields& fields) {
    FwSceneControllerBase::describe(fields);
    // The list is required and used without checks; the stage is not, and processLoad tests it
    // before use.
    fields.required("_buttonUIScroll", _buttonUIScroll)("_stage", _stage);
}

void ShopSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    // The states have no handlers. What counts is Transition, which goHome enters and isLeaving
    // tests.
    _stateCtrl.registerState(State::Shop, {});
    _stateCtrl.registerState(State::Transition, {});
    _stateCtrl.registerState(State::End, {});
}

void ShopSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // The order of ResourceDatas must match ResType, as processLoad picks its prefabs by the
    // enum's value.
    _assetRequestPack.setup({ResourceDatas.begin(), ResourceDatas.end()});
}

bool ShopSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void ShopSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    if (_stage)
        FwUIManager::Instance()->changeTree(_stage, CanvasType::Main, 0);
    for (int i = 0; i < _testButtonCount; ++i) {
        const Ref<ButtonUI> button = instantiateUIByMainAsset<ButtonUI>(ResType::CmnButton, CanvasType::Main);
        if (!button)
            continue;
        // The column runs downwards from 100 in steps of 100: button 0 stands at 100, button 1 at
        // 0 and button 4 at -300.
        if (const Ref<RectTransform> rect = button->object().getComponent<RectTransform>())
            rect->setAnchoredPosition(0, ELEMENT_TOP - ELEMENT_STEP * static_cast<float>(i));
        button->object().setLocalScale({ELEMENT_SCALE, ELEMENT_SCALE, 1});
        button->setSceneObjectName(fmt::format("ELEMENT:{}", i));
        button->setButtonName(fmt::format("ELEMENT:{}", i));
        // The id is what the click callback gets, and it uses it as an index into _dialogs. A
        // button that could not be made leaves its slot null and the others keep their numbers.
        button->setButtonId(static_cast<uint32_t>(i));
        button->addButtonEventClickListner({this, &ShopSceneController::callbackClickedShopMenuButton});
        _elementButtons[i] = button;
    }
    for (int i = 0; i < _testButtonCount; ++i) {
        const Ref<ShopMenuDialogTest> dialog = _assetRequestPack.instantiateUI<ShopMenuDialogTest>(
            toIndex(ResType::Dialog), DIALOG_OBJECT_NAME, CanvasType::Main);
        if (!dialog)
            continue;
        dialog->setElementId(i);
        // Sent out at once, so that no dialog stands open when the shop appears.
        dialog->startOut();
        _dialogs[i] = dialog;
    }
    // These are the three sounds that updatePad plays; processLoadWait holds the scene until
    // loading is finished.
    SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_move, SoundSe::se_system_cancel});
}

bool ShopSceneController::processLoadWait() {
    return FwSceneControllerBase::processLoadWait() && ParticleAcc::isParticleLoadFinish() &&
           SoundAcc::isLoadFinish() && _buttonUIScroll->isScriptReady() && isScriptsReady(_elementButtons) &&
           isScriptsReady(_dialogs);
}

void ShopSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // The list gets its entry before focusList asks for its selected row. The last call gives the
    // pad to the elements, starting on button 0.
    initializeButtonUIScroll();
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &ShopSceneController::goHome});
    for (const Ref<ButtonUI>& button : _elementButtons)
        keepIn(button);
    focusList(false);
}

void ShopSceneController::initializeButtonUIScroll() {
    ButtonUIScrollEvent events;
    events.setEventDecided({this, &ShopSceneController::callbackDecidedButton});
    // The labels must follow DebugButtonType, since callbackDecidedButton compares the entry's
    // index with that enum. Home is entry 0.
    _buttonUIScroll->initScript({DataTableTextManager::getGameMobileText(TextGameMobile::Mobile_Home)},
                                std::move(events));
    _buttonUIScroll->startIn(0);
}

void ShopSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
    for (const Ref<ButtonUI>& button : _elementButtons)
        keepIn(button);
    if (!isLeaving())
        updatePad();
}

void ShopSceneController::callbackDecidedButton(Ref<ButtonUIBase> /*button*/, int contentsIndex, int /*buttonIndex*/) {
    if (contentsIndex == toIndex(DebugButtonType::Home))
        goHome();
}

void ShopSceneController::callbackClickedShopMenuButton(uint32_t buttonId, Ref<ButtonUIBase> /*button*/) {
    // An id past the last dialog, or one whose dialog could not be made, does nothing.
    if (buttonId < _dialogs.size() && _dialogs[buttonId])
        _dialogs[buttonId]->startIn();
}

void ShopSceneController::goHome() {
    // The back key, the list and the pad can all ask to go home; only the first request sends the
    // message.
    if (isLeaving())
        return;
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
    _stateCtrl.changeState(State::Transition);
}

// Should several dialogs be active, the one with the lowest index is returned, so the pad closes
// them in that order.
Ref<ShopMenuDialogTest> ShopSceneController::openDialog() const {
    for (const Ref<ShopMenuDialogTest>& dialog : _dialogs) {
        if (dialog && dialog->isShown())
            return dialog;
    }
    return nullptr;
}

// The pad: a shown dialog first, then the column it stands in.

void ShopSceneController::focusList(bool isOnList) {
    _isListFocused = isOnList;
    // The list must be paused exactly when it lacks the pad, so equal values mean it is in the
    // wrong state. If it is paused and now gets the pad, both are true and it is resumed; if it is
    // already right, no call is made.
    if (_buttonUIScroll->isPaused() == isOnList)
        _buttonUIScroll->pauseScript(!isOnList);
    // Only the column that has the pad wears the cursor.
    if (const Ref<ButtonUIBase> row = _buttonUIScroll->getButtonUI(_buttonUIScroll->getSelectButtonUIIndex()))
        isOnList ? row->startSelect() : row->startOff();
    if (isOnList) {
        for (const Ref<ButtonUI>& button : _elementButtons) {
            if (button)
                button->startOff();
        }
    } else if (_elementButtons[_elementIndex]) {
        // _elementIndex isn't touched while the list has the pad, so coming back lands on the same
        // element.
        _elementButtons[_elementIndex]->startSelect();
    }
}

void ShopSceneController::updatePad() {
    using namespace UIInputDef;
    if (const Ref<ShopMenuDialogTest> dialog = openDialog()) {
        if (isDecide() || isCancel()) {
            SoundAcc::playSE(SoundSe::se_system_cancel);
            dialog->callbackClickedShopMenuButton(0, nullptr);
        }
        // Returns even when nothing was pressed, so the pad can't move or open anything behind the
        // dialog.
        return;
    }
    if (isCancel()) {
        goHome();
        return;
    }
    if (isSelectLeft(false) && !_isListFocused) {
        SoundAcc::playSE(SoundSe::se_system_move);
        focusList(true);
        return;
    }
    if (isSelectRight(false) && _isListFocused) {
        SoundAcc::playSE(SoundSe::se_system_move);
        focusList(false);
        return;
    }
    // The list handles up, down and decide by itself while it isn't paused, so they must not reach
    // the elements as well.
    if (_isListFocused)
        return;
    const int step = isSelectUp(false) ? -1 : isSelectDown(false) ? 1 : 0;
    if (step != 0) {
        if (_elementButtons[_elementIndex])
            _elementButtons[_elementIndex]->startOff();
        // Adding the count keeps the sum from going negative, so the cursor wraps both ways: up
        // from 0 gives (0 - 1 + 5) % 5 = 4, and down from 4 gives 10 % 5 = 0.
        _elementIndex = (_elementIndex + step + _testButtonCount) % _testButtonCount;
        if (_elementButtons[_elementIndex])
            _elementButtons[_elementIndex]->startSelect();
        SoundAcc::playSE(SoundSe::se_system_move);
    } else if (isDecide()) {
        SoundAcc::playSE(SoundSe::se_system_decide);
        // Takes the same path as a tap, which works because each button's id equals its place in
        // the array.
        callbackClickedShopMenuButton(static_cast<uint32_t>(_elementIndex), _elementButtons[_elementIndex]);
    }
}

}  // namespace tide
