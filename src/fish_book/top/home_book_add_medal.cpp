/*
 * Shows a short-lived medal count: startIn plays the entry clip, the label rests for WAIT_TIME,
 * then it leaves and hides with no further call. processUpdate steps the state controller, whose
 * current state also answers isEnd.
 */
#include "fish_book/top/home_book_add_medal.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(HomeBookAddMedal);

void HomeBookAddMedal::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textAddMedal", _textAddMedal);
}

void HomeBookAddMedal::processAwake() {
    FwAnimUIBase::processAwake();
    // The timer has to be started before the change to Stay, because stateStay polls it from its
    // first update. The 0.5 of WAIT_TIME thus counts from the end of the entry clip.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  _waitTimer.initTimer(WAIT_TIME);
                                                                  _stateCtrl.changeState(State::Stay);
                                                              }});
    _stateCtrl.registerState(State::Stay, {this, &HomeBookAddMedal::stateStay});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void HomeBookAddMedal::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The controller begins at End, so a label not yet started is hidden here, while one already
    // started stays visible.
    if (isEnd())
        setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookAddMedal::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookAddMedal::startIn(int medals) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _textAddMedal->setText(localText(TextGameMobile::Mobile_Book_GetMedalNum, medals));
    _stateCtrl.changeState(State::In);
}

void HomeBookAddMedal::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void HomeBookAddMedal::stateStay() {
    if (_waitTimer.update())
        startOut();
}

}  // namespace tide
