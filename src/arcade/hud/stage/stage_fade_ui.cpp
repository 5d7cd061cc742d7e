/*
 * Covers the screen between two stages and announces a legend stage with two title cards. The fade
 * goes through In, Stay and Out, polling its animators and a timer, and sends a message when it
 * starts, when the screen is covered and when it is over. The title controller builds both cards
 * as its children, plays them one after the other with a pause between, and hides itself once the
 * second has ended.
 */
#include "arcade/hud/stage/stage_fade_ui.h"

#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

TIDE_TYPE(StageFadeUI);
TIDE_TYPE(StageLegendTitle0UI);
TIDE_TYPE(StageLegendTitle1UI);
TIDE_TYPE(StageLegendTitleUIController);

namespace {

using FadeState = AppStageFadeUIStateMessage::FadeState;

constexpr float SecondCardDelay = 0.5f;

}  // namespace

// The fade between stages.

void StageFadeUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_bgCanvasGroup", _bgCanvasGroup)("_outPlayableAnimator", _outPlayableAnimator);
}

void StageFadeUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &StageFadeUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &StageFadeUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &StageFadeUI::stateOut});
}

void StageFadeUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    if (_bgCanvasGroup)
        _bgCanvasGroup->alpha = 0;
    setSceneObjectActive(false);
}

void StageFadeUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StageFadeUI::startIn() {
    // Takes the last place among the siblings, so that the fade is drawn over them: with five
    // children the index is 4.
    setHierarchyIndex(getParent() ? getParent()->getChildCount() - 1 : 0);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    AppStageFadeUIStateMessage(FadeState::FadeInStart).send();
    _stateCtrl.changeState(State::In);
    SoundAcc::playSE(SoundSe::arc_se_01_012);
}

// FadeInFinish waits for the end of the In clip, because the stage behind is swapped on it. The
// hold starts at the same moment, which gives that swap STAY_TIME, one second, before the cover
// begins to open.
void StageFadeUI::stateIn() {
    if (isPlayingAnimation())
        return;
    AppStageFadeUIStateMessage(FadeState::FadeInFinish).send();
    playAnimation(AnimId::Stay);
    _timeWaiter.setWaitTime(STAY_TIME);
    _stateCtrl.changeState(State::Stay);
}

// The way out is played by a second animator and not by a clip of this panel, which is why AnimId
// has no Out. Without that animator the fade goes straight on to its end.
void StageFadeUI::stateStay() {
    if (!_timeWaiter.update())
        return;
    if (_outPlayableAnimator)
        _outPlayableAnimator->play(0);
    _stateCtrl.changeState(State::Out);
}

void StageFadeUI::stateOut() {
    if (_outPlayableAnimator && _outPlayableAnimator->isPlayingAnimation())
        return;
    AppStageFadeUIStateMessage(FadeState::FadeEnd).send();
    _stateCtrl.changeState(State::End);
    if (_bgCanvasGroup)
        _bgCanvasGroup->alpha = 0;
    setSceneObjectActive(false);
}

// The legend titles.

void StageLegendTitle0UI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_monsterImage", _monsterImage)("_monsterSprites", _monsterSprites);
    fields("_effImageTransform", _effImageTransform)("_effPosObjects", _effPosObjects);
    fields("_titleImages", _titleImages)("_titleSprites", _titleSprites);
}

void StageLegendTitle0UI::processAwake() {
    HudStatePanelUI::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             playAnimation(AnimId::Stay);
                                             _stayAnimCount = 1;
                                             _stateCtrl.changeState(State::Stay);
                                         }});
    // Plays the Stay clip STAY_ANIM_COUNT times in all. In has started the first and set the count
    // to 1; the first two ends raise it to 2 and 3 and replay the clip, and at the third end 3 >=
    // 3 sends the card to Out.
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               if (isPlayingAnimation())
                                                   return;
                                               if (_stayAnimCount >= STAY_ANIM_COUNT) {
                                                   playAnimation(AnimId::Out);
                                                   _stateCtrl.changeState(State::Out);
                                               } else {
                                                   playAnimation(AnimId::Stay);
                                                   ++_stayAnimCount;
                                               }
                                           }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void StageLegendTitle0UI::startIn(int legendIndex) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stayAnimCount = 0;
    _legendIndex = legendIndex;
    _stateCtrl.changeState(State::In);
    // An index outside the monster sprites leaves the pictures as they were, while the card still
    // plays. The positions and names have bounds tests of their own, so those lists may be
    // shorter.
    const size_t index = static_cast<size_t>(legendIndex);
    if (legendIndex >= 0 && index < _monsterSprites.size()) {
        if (_monsterImage)
            _monsterImage->sprite = _monsterSprites[index];
        if (_effImageTransform && index < _effPosObjects.size() && _effPosObjects[index])
            _effImageTransform->setLocalPosition(_effPosObjects[index]->getLocalPosition());
        for (const auto& title : _titleImages) {
            if (title && index < _titleSprites.size())
                title->sprite = _titleSprites[index];
        }
    }
    SoundAcc::playSE(SoundSe::arc_se_02_003);
}

void StageLegendTitle1UI::processAwake() {
    HudStatePanelUI::processAwake();
    // One timer serves two states: the end of In sets it to STAY_TIME, and Stay counts it down
    // before startOut.
    registerStateAfterClipThenHold(*this, _stateCtrl, State::In, State::Stay, _timeWaiter, STAY_TIME);
    registerStateHoldThen(*this, _stateCtrl, State::Stay, _timeWaiter, {this, &StageLegendTitle1UI::startOut});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void StageLegendTitle1UI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void StageLegendTitle1UI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_stagecall_legend_goin);
}

void StageLegendTitleUIController::describe(Fields& fields) {
    StageTitleUIBase::describe(fields);
    fields("_prefabObjects", _prefabObjects);
}

void StageLegendTitleUIController::processAwake() {
    StageTitleUIBase::processAwake();
    _stateCtrl.registerState(State::Producting, {this, &StageLegendTitleUIController::stateProducting});
}

void StageLegendTitleUIController::processLoad() {
    StageTitleUIBase::processLoad();
    _legendTitle0UI = FwUIManager::Instance()->instantiate<StageLegendTitle0UI>(_prefabObjects[0], this);
    _legendTitle1UI = FwUIManager::Instance()->instantiate<StageLegendTitle1UI>(_prefabObjects[1], this);
    // A missing card is only reported. Without the first, startIn does nothing; without the
    // second, the title ends after the first card and the pause.
    if (!_legendTitle0UI || !_legendTitle1UI)
        Problems::report("{} lacks a card of the legend title", getSceneObjectName());
}

bool StageLegendTitleUIController::processLoadWait() {
    return StageTitleUIBase::processLoadWait() &&
           isScriptsReady(std::array<Ref<AppAnimUIBase>, 2>{_legendTitle0UI, _legendTitle1UI});
}

void StageLegendTitleUIController::processInitialize() {
    StageTitleUIBase::processInitialize();
    setSceneObjectActive(false);
}

void StageLegendTitleUIController::processUpdate() {
    StageTitleUIBase::processUpdate();
    _stateCtrl.update();
}

void StageLegendTitleUIController::startIn(AppDef::StageIdx stageIndex) {
    // Turns the stage into the card's picture index: a stage value of 7 gives 7 - 6 = 1.
    // FirstLegendStage has to match AppDef::LegendFirst, or the pictures would be shifted.
    const int legend = static_cast<int>(stageIndex) - FirstLegendStage;
    // A refused stage leaves the state untouched, so isEnd() stays true if no title is running.
    if (stageIndex < AppDef::LegendFirst || stageIndex > AppDef::LegentEnd || !_legendTitle0UI)
        return;
    setSceneObjectActive(true);
    _legendTitle0UI->startIn(legend);
    _stateCtrl.changeState(State::Producting);
}

// Step 0 waits for the first card, step 1 for the pause, and the last step for the second card.
// The first card is used without a test because startIn does not enter this state without it.
void StageLegendTitleUIController::stateProducting(int step) {
    switch (step) {
        case 0:
            if (_legendTitle0UI->isEnd()) {
                _stateCtrl.nextStep();
                _timeWaiter.setWaitTime(SecondCardDelay);
            }
            return;
        case 1:
            if (_timeWaiter.update()) {
                // Starting the second card takes it out of End before the next step asks isEnd(),
                // so the controller does not hide it too early.
                if (_legendTitle1UI)
                    _legendTitle1UI->startIn();
                _stateCtrl.nextStep();
            }
            return;
        default:
            if (!_legendTitle1UI || _legendTitle1UI->isEnd()) {
                _stateCtrl.changeState(State::End);
                setSceneObjectActive(false);
            }
    }
}

}  // namespace tide
