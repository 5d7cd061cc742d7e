/*
 * Runs a title screen for pad play, from the logo and its prompt to the buttons of the mode menu.
 * Every panel but the backdrop and the buttons keeps its own state controller, pumped from
 * processUpdate: a start method plays a clip and sets the state, and states tied to a clip move on
 * when it ends. TitleLogoUI makes the prompt and the splash while loading, shows the prompt after
 * its entry clip, and on a press waits for both jump and voice before it leaves. A menu button
 * passes its own changes of look to a picture panel, and plays a second splash when pushed. The
 * load steps must finish before a start method is called, since the panels hide themselves in
 * processInitialize.
 */
#include "flow/title/pad_title/pad_title_widgets.h"

#include "data/sound/voice_priority_player.h"
#include "data/tables/system/version_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_title.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "flow/tutorial/tutorial_panels.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(TitleLogoPressStartUI);
TIDE_TYPE(TitlePushSplashEffUI);
TIDE_TYPE(TitleLogoUI);
TIDE_TYPE(TitleMenuBGUI);
TIDE_TYPE(TitleMenuButtonPictureUI);
TIDE_TYPE(TitleMenuExplanationUI);
TIDE_TYPE(TitleMenuButtonUI);

namespace {
/// The version row of the build, as the phone's title shows it.
constexpr std::string_view VersionLabel = "AndroiudVersion";
}  // namespace

// Names are fixed strings, while explanations are looked up as the list is made, so a change of
// text language needs a new list.
std::vector<TitleMenuModeParam> TitleMenuModeParam::createParams() {
    using enum TextGameTitle;
    using Mode = UIDef::TitleMenuMode;
    const auto entry = [](Mode mode, const char* name, TextGameTitle explanation) {
        return TitleMenuModeParam{static_cast<int32_t>(mode), name, localText(explanation)};
    };
    return {entry(Mode::Arcade, "アーケードモード", Title_ArcadeMode_Explanation),
            entry(Mode::Story, "ストーリーモード", Title_StoryMode_Explanation),
            entry(Mode::Option, "オプション", Title_Option_Explanation)};
}

// The prompt.

void TitleLogoPressStartUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Pushed is not set by startPush: it follows when the Push clip ends, and
    // TitleLogoUI::statePushWait waits for exactly that.
    registerStateAfterClip(*this, _stateCtrl, State::Push, State::Pushed);
}

void TitleLogoPressStartUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TitleLogoPressStartUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void TitleLogoPressStartUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

void TitleLogoPressStartUI::startPush() {
    playAnimation(AnimId::Push);
    _stateCtrl.changeState(State::Push);
}

// Hides the prompt at once, without a clip. It also leaves Pushed, so isPushed is false from here
// on.
void TitleLogoPressStartUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The splash.

void TitlePushSplashEffUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The end of the clip changes the state but does not hide the object; that takes startOut. As
    // the controller also begins in End, isEnd is true before the first splash as well.
    registerStateAfterClip(*this, _stateCtrl, State::Splash, State::End);
}

void TitlePushSplashEffUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TitlePushSplashEffUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Nothing here depends on the current state, so a second press restarts the splash even if the
// last one was left shown.
void TitlePushSplashEffUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Splash);
    _stateCtrl.changeState(State::Splash);
}

void TitlePushSplashEffUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The logo.

const std::array<SoundVoice, 3> TitleLogoUI::DECIDE_VOICES{
    SoundVoice::vo_arc_title_decide_000, SoundVoice::vo_arc_title_decide_001, SoundVoice::vo_arc_title_decide_002};

void TitleLogoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The tutorial help's template is the layout's to hold; nothing makes it.
    fields("_prefabs", _prefabs);
    // The position objects and texts are required because the load and initialize steps index them
    // without a check.
    fields.required("_posObjects", _posObjects);
    fields.required("_textUIs", _textUIs);
    fields("_tutorialHelpUI", _tutorialHelpUI);
}

void TitleLogoUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&TitleLogoUI::callbackTouch);
    _stateCtrl.registerState(State::In, {this, &TitleLogoUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &TitleLogoUI::stateStay});
    _stateCtrl.registerState(State::PushWait, {this, &TitleLogoUI::statePushWait});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::Deals, {this, [this] {
                                                if (!_tutorialHelpUI || _tutorialHelpUI->isEnd())
                                                    stateIn();
                                            }});
}

void TitleLogoUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    // The same PrefabType picks both the template and its place, so the two arrays must be filled
    // in the same order.
    _pressStartUI = ui.instantiate<TitleLogoPressStartUI>(_prefabs[toIndex(PrefabType::PressStart)],
                                                          _posObjects[toIndex(PrefabType::PressStart)]);
    _splashUI = ui.instantiate<TitlePushSplashEffUI>(_prefabs[toIndex(PrefabType::Splash)],
                                                     _posObjects[toIndex(PrefabType::Splash)]);
    SoundAcc::loadSE({SoundSe::se_title_decide});
    SoundAcc::loadVoice(DECIDE_VOICES);
}

bool TitleLogoUI::processLoadWait() {
    // A missing prompt or splash counts as not ready and holds the load, because stateIn and
    // stateStay use both without a check. The tutorial help may be absent, and then it is passed
    // over.
    const auto ready = [](const auto& panel) { return panel && panel->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && ready(_pressStartUI) && ready(_splashUI) &&
           (!_tutorialHelpUI || _tutorialHelpUI->isScriptReady()) && isScriptsReady(_textUIs) &&
           SoundAcc::isLoadFinish();
}

void TitleLogoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _textUIs[toIndex(TextType::Copyright)]->setText(localText(TextGameTitle::Title_Copyright));
    const auto* version = DataTableVersion::findRecord(&DataRecordVersion::label, std::string(VersionLabel));
    _textUIs[toIndex(TextType::ApplicationVersion)]->setText(
        version ? localText(TextGameTitle::Title_VersionInfo, version->disp_version) : "");
    setSceneObjectActive(false);
}

void TitleLogoUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void TitleLogoUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// Polled on each update in State::In: it returns until the entry clip is over, then shows the
// prompt and opens the wait for a press.
void TitleLogoUI::stateIn() {
    if (isPlayingAnimation())
        return;
    _stayTimer.setWaitTime(STAY_TIME);
    _pressStartUI->startIn();
    _stateCtrl.changeState(State::Stay);
}

// A touch counts in Stay alone. One made during the entry clip is dropped, so it cannot answer a
// prompt that is not shown yet.
void TitleLogoUI::callbackTouch(FwTouchMessage& message) {
    if (message.msgType == FwTouchMessage::MsgType::Touched && isStay())
        _isTouched = true;
}

bool TitleLogoUI::takePress() {
    using namespace UIInputDef;
    // The two shoulders are asked with different flags, and both pairings are tried, so it does
    // not matter which of them plays which part.
    const bool shoulders = (isSelectL(true) && isSelectR(false)) || (isSelectR(true) && isSelectL(false));
    // A screen with no pad presses by touch: the prompt must not wait for a pad that will never come.
    return std::exchange(_isTouched, false) || shoulders || isDecide();
}

void TitleLogoUI::stateStay() {
    if (!takePress()) {
        if (_stayTimer.update())
            _stayTimer.setWaitTime(STAY_TIME);
        return;
    }
    // The voice has to start here, with the change to PushWait: statePushWait takes silence as the
    // end of the voice, so a voice started later could be missed and the logo would leave early.
    _pressStartUI->startPush();
    _splashUI->startIn();
    _stateCtrl.changeState(State::PushWait);
    VoicePriorityPlayer::playVoice(DECIDE_VOICES, true);
    SoundAcc::playSE(SoundSe::se_title_decide);
}

void TitleLogoUI::statePushWait() {
    // The longer of the two decides: a short jump still waits for the voice, and a short voice for
    // the jump.
    if (_pressStartUI->isPushed() && !VoicePriorityPlayer::isPlayingVoice())
        startOut();
}

// The prompt vanishes at once while the logo plays its Out clip; the logo is hidden and reaches
// End when that clip is over. The splash is not taken out here.
void TitleLogoUI::startOut() {
    playAnimation(AnimId::Out);
    _pressStartUI->startOut();
    _stateCtrl.changeState(State::Out);
}

// The menu's backdrop.

void TitleMenuBGUI::startIn() {
    FwShownPanelUI::startIn();
    playAnimation(AnimId::Stay);
}

// A mode's picture.

void TitleMenuButtonPictureUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_pictureRoots", _pictureRoots);
}

void TitleMenuButtonPictureUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Select is a passing state: when its clip ends, startOn runs and the picture rests in On,
    // which is what isOn reports.
    registerStateAfterClipThen(*this, _stateCtrl, State::Select, {this, &TitleMenuButtonPictureUI::startOn});
}

void TitleMenuButtonPictureUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TitleMenuButtonPictureUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Shows the one root whose index equals the mode and hides the others. A mode of -1, the default
// of TitleMenuModeParam, matches no index, so no picture is shown.
void TitleMenuButtonPictureUI::setupPicture(UIDef::TitleMenuMode mode) {
    for (size_t i = 0; i < _pictureRoots.size(); ++i) {
        if (_pictureRoots[i])
            _pictureRoots[i]->setActive(static_cast<int>(i) == static_cast<int>(mode));
    }
}

void TitleMenuButtonPictureUI::startOff() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Off);
    _stateCtrl.changeState(State::Off);
}

void TitleMenuButtonPictureUI::startSelect() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Select);
    _stateCtrl.changeState(State::Select);
}

void TitleMenuButtonPictureUI::startOn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::On);
    _stateCtrl.changeState(State::On);
}

// The explanation.

void TitleMenuExplanationUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

void TitleMenuExplanationUI::processAwake() {
    FwAnimUIBase::processAwake();
    // After the turn the panel goes back to its resting clip; the words are not touched, as
    // startChange has already set them.
    registerStateAfterClipThen(*this, _stateCtrl, State::Change, {this, [this] {
                                                                      playAnimation(AnimId::Stay);
                                                                      _stateCtrl.changeState(State::Stay);
                                                                  }});
}

bool TitleMenuExplanationUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void TitleMenuExplanationUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TitleMenuExplanationUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void TitleMenuExplanationUI::startIn(const TitleMenuModeParam& modeParam) {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
    _textUIs[0]->setText(modeParam.getTitleMenuModeExplanation());
}

// Unlike startIn, this does not activate the object, so the panel must already be shown. A further
// change during the turn plays the clip again with the newest words.
void TitleMenuExplanationUI::startChange(const TitleMenuModeParam& modeParam) {
    playAnimation(AnimId::Change);
    _stateCtrl.changeState(State::Change);
    _textUIs[0]->setText(modeParam.getTitleMenuModeExplanation());
}

void TitleMenuExplanationUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// A mode's button.

void TitleMenuButtonUI::describe(Fields& fields) {
    ButtonUI::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects);
    fields.required("_modeTextImages", _modeTextImages);
    fields.required("_modeTextSprites", _modeTextSprites);
}

void TitleMenuButtonUI::processLoad() {
    ButtonUI::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    _pictureUI = ui.instantiate<TitleMenuButtonPictureUI>(_prefabs[toIndex(PrefabType::Picture)],
                                                          _posObjects[toIndex(PrefabType::Picture)]);
    _splashUI = ui.instantiate<TitlePushSplashEffUI>(_prefabs[toIndex(PrefabType::Splash)],
                                                     _posObjects[toIndex(PrefabType::Splash)]);
}

bool TitleMenuButtonUI::processLoadWait() {
    // Here a missing panel counts as ready, the reverse of TitleLogoUI, and so each later use of
    // the picture and the splash checks for null first.
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return ButtonUI::processLoadWait() && ready(_pictureUI) && ready(_splashUI);
}

void TitleMenuButtonUI::setupTitleMenuButton(const TitleMenuModeParam& modeParam) {
    _modeParam = modeParam;
    const int mode = modeParam._titleMenuMode;
    if (_pictureUI)
        _pictureUI->setupPicture(modeParam.getTitleMenuMode());
    // Sprites lie in pairs, the dim look first: mode 1 takes sprite 2 for Off and sprite 3 for On.
    // A mode out of range leaves the present sprites alone, which keeps -1 from indexing before
    // the array.
    if (mode >= 0 && mode < static_cast<int>(UIDef::TitleMenuMode::Count)) {
        _modeTextImages[toIndex(ModeTextType::Off)]->sprite = _modeTextSprites[mode * 2];
        _modeTextImages[toIndex(ModeTextType::On)]->sprite = _modeTextSprites[mode * 2 + 1];
    }
    setButtonName(modeParam.getTitleMenuModeName());
}

// Activates one look and hides the other in the same pass, so the two badges are not left showing
// together.
void TitleMenuButtonUI::showModeText(ModeTextType shown) {
    for (size_t look = 0; look < _modeTextImages.size(); ++look)
        _modeTextImages[look]->object().setActive(look == toIndex(shown));
}

void TitleMenuButtonUI::startOff() {
    ButtonUI::startOff();
    showModeText(ModeTextType::Off);
    if (_pictureUI)
        _pictureUI->startOff();
}

// The flag reaches the base button alone; the picture plays its Select clip either way.
void TitleMenuButtonUI::startSelect(bool isAnimEnable) {
    ButtonUI::startSelect(isAnimEnable);
    showModeText(ModeTextType::On);
    if (_pictureUI)
        _pictureUI->startSelect();
}

// The picture and the bright badge are left as they are, since the button is still the chosen one;
// what is undone is the push.
void TitleMenuButtonUI::release() {
    cancelPush();
    playAnimation(AnimId::Leave);
}

void TitleMenuButtonUI::callbackPushed() {
    if (_splashUI)
        _splashUI->startIn();
}

}  // namespace tide
