/*
 * Drives the start-up panels, which stay hidden until their owner calls startIn. The caution also
 * tracks its animations, moving from In to Stay and from Out to End, and its owner polls isStay
 * and isEnd to pace itself. The logo and auto-save panels add their picture or icon to the shared
 * shown-panel behaviour.
 */
#include "flow/startup/starting_panels.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_starting.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/save_data.h"
#include "ui/loading/loading_parts.h"

namespace tide {

TIDE_TYPE(StartingBGUI);
TIDE_TYPE(StartingPurchaseCautionUI);
TIDE_TYPE(StartingLogoUI);
TIDE_TYPE(StartingAutoSaveUI);

namespace {

/// The caution asks for a parent's consent only where the law of the Japanese text needs it.
TextGameStarting cautionText() {
    // Without option data the wording without parental consent is chosen.
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->isJapanese() ? TextGameStarting::Mobile_StartingCaution
                                            : TextGameStarting::mobile_StartingCaution_WithoutParentalConsent;
}

}  // namespace

void StartingPurchaseCautionUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

void StartingPurchaseCautionUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

bool StartingPurchaseCautionUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void StartingPurchaseCautionUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Written once, at initialisation, so the language must be settled before this panel is made;
    // a later change would leave the old words.
    _textUIs[toIndex(TextType::CautionContent)]->setText(localText(cautionText()));
    setSceneObjectActive(false);
}

void StartingPurchaseCautionUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StartingPurchaseCautionUI::startIn() {
    setSceneObjectActive(true);
    // The controller starts in End, so isEnd is true before this call as well as after the way
    // out.
    _stateCtrl.changeState(State::In);
    playAnimation(AnimId::In);
}

void StartingPurchaseCautionUI::startOut() {
    _stateCtrl.changeState(State::Out);
    playAnimation(AnimId::Out);
}

void StartingLogoUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_logoImage", _logoImage)("_logoSprites", _logoSprites);
}

void StartingLogoUI::startIn() {
    FwShownPanelUI::startIn();
    changeLogo(0);
}

void StartingLogoUI::changeLogo(int logoType) {
    // With two sprites, 0 and 1 are accepted; -1 or 2 leaves the present picture.
    if (logoType >= 0 && logoType < static_cast<int>(_logoSprites.size()))
        _logoImage->sprite = _logoSprites[logoType];
}

void StartingAutoSaveUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_prefabObjects", _prefabObjects).required("_posObjects", _posObjects);
    fields("_textUIs", _textUIs);
}

void StartingAutoSaveUI::processLoad() {
    FwShownPanelUI::processLoad();
    _iconUI = FwUIManager::Instance()->instantiate<AutoSavingIconUI>(_prefabObjects[0], _posObjects[0]);
}

bool StartingAutoSaveUI::processLoadWait() {
    // A missing icon does not hold up loading, and startIn passes over it in the same way.
    return FwShownPanelUI::processLoadWait() && (!_iconUI || _iconUI->isScriptReady()) && isScriptsReady(_textUIs);
}

void StartingAutoSaveUI::startIn() {
    FwShownPanelUI::startIn();
    if (_iconUI)
        _iconUI->startIn();
}

}  // namespace tide
