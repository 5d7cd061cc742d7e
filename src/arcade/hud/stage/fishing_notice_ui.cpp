/*
 * Runs one notice banner through four states: In while it slides in, Stay for STAY_TIME, Out while
 * it slides out, and End once it is hidden. startIn sets the words, the board and the first state
 * together. From then on processUpdate drives the state controller, and the end of a clip or of
 * the wait moves it on. stateOut closes the cycle with a message to the stage.
 */
#include "arcade/hud/stage/fishing_notice_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(ArcadeFishingNoticeUI);

void ArcadeFishingNoticeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
    fields.required("_boardImage", _boardImage);
    fields.required("_boardSprites", _boardSprites);
    fields("_boardEffImage", _boardEffImage);
    fields("_boardEffSprites", _boardEffSprites);
}

void ArcadeFishingNoticeUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateHoldThen(*this, _stateCtrl, State::Stay, _timeWaiter, {this, &ArcadeFishingNoticeUI::startOut});
    _stateCtrl.registerState(State::Out, {this, &ArcadeFishingNoticeUI::stateOut});
}

bool ArcadeFishingNoticeUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

bool ArcadeFishingNoticeUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void ArcadeFishingNoticeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ArcadeFishingNoticeUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ArcadeFishingNoticeUI::startIn(ArcadeFishingNoticeType noticeType) {
    // Count names no notice and would index past the end of BOARD_TYPES, so the banner is left
    // untouched.
    if (noticeType == ArcadeFishingNoticeType::Count)
        return;
    setSceneObjectActive(true);
    setHierarchyIndex(-1);
    playAnimation(AnimId::In);
    _timeWaiter.setWaitTime(STAY_TIME);
    _stateCtrl.changeState(State::In);
    SoundAcc::playSE(SoundSe::se_common_blue_panel_appear);
    setText(TextType::NoticeContent, UIDef::getArcadeFishingNoticeText(noticeType));
    // Two lookups: the third kind, index 2, gives Important, which is index 1 in both sprite
    // arrays.
    _boardType = BOARD_TYPES[toIndex(noticeType)];
    if (const Ref<Sprite>& board = _boardSprites[toIndex(_boardType)])
        _boardImage->sprite = board;
    if (const Ref<Sprite>& glow = _boardEffSprites[toIndex(_boardType)]; glow && _boardEffImage)
        _boardEffImage->sprite = glow;
}

void ArcadeFishingNoticeUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ArcadeFishingNoticeUI::setText(TextType textType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(textType)])
        field->setText(text);
}

void ArcadeFishingNoticeUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // Ended and hidden before the message goes out, so a listener that starts the next notice at
    // once does not have it hidden again here.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    AppArcadeFishingNoticeUIStateMessage::sendMsg_setupEnded();
}

}  // namespace tide
