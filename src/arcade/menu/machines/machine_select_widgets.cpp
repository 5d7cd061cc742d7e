/*
 * Implements the widgets of the machine select screen: cabinet, arrows, monitor, seat figures and
 * navigation dots. Each keeps a small state machine in which startIn shows the object and startOut
 * leads to End; the monitor and the seat figures play an Out clip first, while the others hide at
 * once. Objects hide themselves in processInitialize and have to be made active before a clip is
 * played. An arrow click travels from the arrow widget through its monitor to the listener, as a
 * direction of -1 or 1. Many parts may be missing from a layout, so they are tested before use.
 */
#include "arcade/menu/machines/machine_select_widgets.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "arcade/presentation/jewels/jewel_board_ui.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(MachineSelectMachineUI);
TIDE_TYPE(MachineSelectArrowUI);
TIDE_TYPE(MachineSelectMonitorUI);
TIDE_TYPE(MachineSelectStationUI);
TIDE_TYPE(MachineSelectNaviDotUI);
TIDE_TYPE(MachineSelectNaviUI);

// Types other than SaveData and NewStage count as Normal, for which setStageStatus shows no mark.
MachineStageStatus convCreateTypeToStageStatus(ArcadeMachineStageInfo::CreateType type) {
    switch (type) {
        case ArcadeMachineStageInfo::CreateType::SaveData: return MachineStageStatus::Continue;
        case ArcadeMachineStageInfo::CreateType::NewStage: return MachineStageStatus::New;
        default: return MachineStageStatus::Normal;
    }
}

// A machine.

void MachineSelectMachineUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_machineImage", _machineImage)("_cabinetSprites", _cabinetSprites);
}

// A stage and its Lumotto counterpart share a cabinet: Ship and Lumotto_Ship both give
// CabinetType::Ship. Stages not listed, Invalid among them, fall back to Harbour, so a sprite
// index always comes out.
MachineSelectMachineUI::CabinetType MachineSelectMachineUI::cabinetOf(ArcadeStageId stage) {
    switch (stage) {
        case ArcadeStageId::Sango:
        case ArcadeStageId::Lumotto_Sango: return CabinetType::Sango;
        case ArcadeStageId::Bluehole:
        case ArcadeStageId::Lumotto_Bluehole: return CabinetType::Bluehole;
        case ArcadeStageId::Ruins:
        case ArcadeStageId::Lumotto_Ruins: return CabinetType::Ruins;
        case ArcadeStageId::Ship:
        case ArcadeStageId::Lumotto_Ship: return CabinetType::Ship;
        case ArcadeStageId::DeepSea:
        case ArcadeStageId::Lumotto_Deepsea: return CabinetType::DeepSea;
        case ArcadeStageId::Rock:
        case ArcadeStageId::Lumotto_Rock: return CabinetType::Rock;
        case ArcadeStageId::Otakara: return CabinetType::Otakara;
        case ArcadeStageId::Koori: return CabinetType::Koori;
        default: return CabinetType::Harbour;
    }
}

// The enum value is the index into _cabinetSprites, so the layout has to list the sprites in the
// order of CabinetType.
void MachineSelectMachineUI::setStage(ArcadeStageId stage) {
    setSpriteAt(_machineImage, _cabinetSprites, toIndex(cabinetOf(stage)));
}

// On has its own handler because it starts a further clip when Select is over; Off merely moves on
// to OffStay.
void MachineSelectMachineUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::On, {this, &MachineSelectMachineUI::stateOn});
    registerStateAfterClip(*this, _stateCtrl, State::Off, State::OffStay);
}

void MachineSelectMachineUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Starts unlit whatever the state was before, which lets the row come in again after an earlier
// startOut.
void MachineSelectMachineUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Off);
    _stateCtrl.changeState(State::Off);
}

// Ignored when already on, so a repeated call doesn't restart the Select clip.
void MachineSelectMachineUI::startOn() {
    if (isOn())
        return;
    playAnimation(AnimId::Select);
    _stateCtrl.changeState(State::On);
}

// The row calls this on all five machines when a scroll starts. Those already off are left alone,
// so just the lit one plays the clip.
void MachineSelectMachineUI::startOff() {
    if (isIn(State::Off) || isIn(State::OffStay))
        return;
    playAnimation(AnimId::Off);
    _stateCtrl.changeState(State::Off);
}

// Hides without a clip, since the row calls it after its own Out clip has finished.
void MachineSelectMachineUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// Select is the way into the lit look; once it has played, On takes over and the state rests in
// OnStay.
void MachineSelectMachineUI::stateOn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::On);
    _stateCtrl.changeState(State::OnStay);
}

// Applies one place of the row, glides included. The leftmost resting place, for example, gives
// position (-1030, 230), a scale of 0.6 on all axes and a grey of 0.5. The colour goes to the
// cabinet image alone, not to child objects.
void MachineSelectMachineUI::setMachine(float posX, float posY, float scale, float r, float g, float b, float a) {
    object().setLocalPosition(Vec3(posX, posY, 0));
    object().setLocalScale(Vec3(scale));
    if (_machineImage)
        _machineImage->color = {r, g, b, a};
}

// The arrows.

void MachineSelectArrowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttonEvents", _buttonEvents);
}

void MachineSelectArrowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Each button reports its array index as its id. The monitor reads id 0 as left, so the left
// button has to come first in _buttonEvents.
void MachineSelectArrowUI::initScript(FwUIButton::Listener listener) {
    for (size_t i = 0; i < _buttonEvents.size(); ++i) {
        if (_buttonEvents[i])
            _buttonEvents[i]->setButton(listener, static_cast<uint32_t>(i));
    }
}

void MachineSelectArrowUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

void MachineSelectArrowUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The monitor.

void MachineSelectMonitorUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects)("_rootObjects", _rootObjects);
    fields("lumottoPlayableAnimator", lumottoPlayableAnimator);
}

// Out hides the object when its clip is over and then reaches End, the state startIn requires.
void MachineSelectMonitorUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MachineSelectMonitorUI::stateIn});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void MachineSelectMonitorUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The count is limited to 0 to 4 because it picks a prefab: 3 gives prefab 2, so the first
    // four values of PrefabType have to be the boards in order of jewel count. A count of 0 still
    // makes board 0, but startIn then doesn't start it.
    _enableJewelCount = std::clamp(UISDDef::sd_getEnableJewelCount(), 0, 4);
    const auto board = static_cast<PrefabType>(std::max(_enableJewelCount - 1, 0));
    _jewelBoardUI = instantiateUnder<JewelBoardUI>(_prefabs, _posObjects, board, PosObjType::JewelBoard);
    // Before it loads: a board outside a play has no worm hole.
    if (_jewelBoardUI)
        _jewelBoardUI->initialize(false);
    _selectArrowUI =
        instantiateUnder<MachineSelectArrowUI>(_prefabs, _posObjects, PrefabType::SelectArrow, PosObjType::SelectArrow);
    if (_selectArrowUI)
        _selectArrowUI->initScript({this, &MachineSelectMonitorUI::callbackButton});
}

bool MachineSelectMonitorUI::processLoadWait() {
    // A widget that could not be made counts as ready; otherwise loading would never finish.
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && ready(_jewelBoardUI) && ready(_selectArrowUI);
}

void MachineSelectMonitorUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
    setSceneObjectActive(false);
}

// Movie drawing follows the monitor's visibility, so a hidden monitor doesn't leave its movie on
// show.
void MachineSelectMonitorUI::callbackActiveChanged(bool isActive) {
    FwAnimUIBase::callbackActiveChanged(isActive);
    if (movieUI)
        movieUI->setMovieDraw(isActive);
}

// Works only from End. A call while the monitor is shown or still leaving does nothing.
void MachineSelectMonitorUI::startIn() {
    if (!isEnd())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    if (_selectArrowUI)
        _selectArrowUI->startIn();
    _stateCtrl.changeState(State::In);
    if (_enableJewelCount > 0 && _jewelBoardUI)
        _jewelBoardUI->startIn();
}

// The row calls this on all its monitors; those already at End ignore it. The arrows go at once,
// while the monitor still plays its Out clip.
void MachineSelectMonitorUI::startOut() {
    if (isEnd())
        return;
    playAnimation(AnimId::Out);
    if (_selectArrowUI)
        _selectArrowUI->startOut();
    _stateCtrl.changeState(State::Out);
}

void MachineSelectMonitorUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

// Reacts to clicks alone and turns the id into a direction: 0 becomes -1, anything else 1.
void MachineSelectMonitorUI::callbackButton(FwUIButtonEvent event, uint32_t id) {
    if (event == FwUIButtonEvent::Click && onArrowClicked)
        onArrowClicked(id == 0 ? -1 : 1);
}

// Null drops the previous movie, so later changes of visibility no longer touch it. A movie is
// moved under the monitor's Movie place, and stays there until the row takes it back for the next
// one.
void MachineSelectMonitorUI::setMovie(Ref<FwMovieUIBase> movie) {
    movieUI = std::move(movie);
    if (!movieUI || !_posObjects[toIndex(PosObjType::Movie)])
        return;
    movieUI->object().setParent(_posObjects[toIndex(PosObjType::Movie)], false);
    // The movie fills the monitor's screen, whatever size it was made at.
    if (const Ref<RectTransform> rect = movieUI->getComponent<RectTransform>())
        rect->stretch();
    movieUI->object().setLocalScale(Vec3(1));
}

void MachineSelectMonitorUI::setStageStatus(MachineStageStatus status) {
    for (const auto& root : _rootObjects) {
        if (root)
            root->setActive(false);
    }
    // Count stands for "no mark". The marks were all switched off just before, so at most one is
    // visible afterwards.
    const auto shown = status == MachineStageStatus::Continue ? RootObjectType::Continue
                       : status == MachineStageStatus::New    ? RootObjectType::New
                                                              : RootObjectType::Count;
    if (shown != RootObjectType::Count && _rootObjects[toIndex(shown)])
        _rootObjects[toIndex(shown)]->setActive(true);
}

void MachineSelectMonitorUI::setJewel(AppDef::JewelType type, int count) {
    if (_jewelBoardUI)
        _jewelBoardUI->setJewel(type, count);
}

void MachineSelectMonitorUI::setLumottoIcon(bool isShown) {
    if (!lumottoPlayableAnimator)
        return;
    // The object is made active before play is called on it; when hidden, the animation is stopped
    // as well.
    lumottoPlayableAnimator->setSceneObjectActive(isShown);
    if (isShown)
        lumottoPlayableAnimator->play(0, 0);
    else
        lumottoPlayableAnimator->stop();
}

// The seat's figures.

void MachineSelectStationUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_spGaugeImage", _spGaugeImage)("_spGaugeTransform", _spGaugeTransform);
    fields("_spTimeTextObject", _spTimeTextObject)("_ultraSkillObject", _ultraSkillObject);
    fields("_ultraSkillScoreUI", _ultraSkillScoreUI);
}

void MachineSelectStationUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

// The text widgets have to be ready before processInitialize, which writes the default figures
// into them.
bool MachineSelectStationUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void MachineSelectStationUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setupStationDefault();
    setSceneObjectActive(false);
}

void MachineSelectStationUI::setText(TextType type, const std::string& text) {
    if (const auto& slot = _textUIs[toIndex(type)])
        slot->setText(text);
}

void MachineSelectStationUI::setGaugeWidth(float width) {
    if (_spGaugeTransform)
        _spGaugeTransform->setWidth(width);
}

// Null leaves the figures as they were. The row passes the first seat of the middle machine and
// calls this just before startIn, so the figures are in place when the clip begins.
void MachineSelectStationUI::setupStation(const ArcadeMachineStationInfo* station) {
    if (!station)
        return;
    setText(TextType::UltraStoneNum, std::to_string(station->getUltraStone()));
    setText(TextType::GoldFloatNum, std::to_string(station->getGoldFloat()));
    if (_spTimeTextObject)
        _spTimeTextObject->setActive(station->isPlaySpecialTime());
    // The gauge value scales the full width: 0.5 gives half of SPGAUGE_WIDTH, and 0 an empty bar.
    setGaugeWidth(station->getSpecialGauge() * SPGAUGE_WIDTH);
    // The object is shown for a value above zero, but the score is written in either case.
    if (_ultraSkillObject)
        _ultraSkillObject->setActive(station->getUltraSkill() > 0);
    if (_ultraSkillScoreUI)
        _ultraSkillScoreUI->setScore(station->getUltraSkill());
}

// Gives the seat a neutral look until setupStation is called with a real one.
void MachineSelectStationUI::setupStationDefault() {
    setText(TextType::UltraStoneNum, "0");
    setText(TextType::GoldFloatNum, "0");
    if (_spTimeTextObject)
        _spTimeTextObject->setActive(false);
    if (_ultraSkillObject)
        _ultraSkillObject->setActive(false);
    setGaugeWidth(0);
}

// Like the monitor, it comes in only from End, so a call while it is shown or leaving is ignored.
void MachineSelectStationUI::startIn() {
    if (!isEnd())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void MachineSelectStationUI::startOut() {
    if (isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The dots.

void MachineSelectNaviDotUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_dotImage", _dotImage)("_dotSprites", _dotSprites);
}

void MachineSelectNaviDotUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The value of DotType is the index into _dotSprites, so the sprites have to follow the order of
// the enum.
void MachineSelectNaviDotUI::changeDot(DotType type) {
    setSpriteAt(_dotImage, _dotSprites, toIndex(type));
}

void MachineSelectNaviDotUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void MachineSelectNaviDotUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MachineSelectNaviUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects)("locationCount", locationCount);
}

// Defined here rather than in the header, so it can be instantiated only from this source file.
template <class T>
Ref<T> MachineSelectNaviUI::instantiate(PrefabType prefab, PosObjType place) {
    return instantiateUnder<T>(_prefabs, _posObjects, prefab, place);
}

void MachineSelectNaviUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Makes one dot per location; a locationCount of 0 or less makes none. Dots that fail are
    // pushed too, which keeps a dot's index equal to its location.
    for (int i = 0; i < locationCount; ++i)
        _naviDotUIs.push_back(instantiate<MachineSelectNaviDotUI>(PrefabType::NaviDot, PosObjType::NaviDot));
}

bool MachineSelectNaviUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_naviDotUIs);
}

void MachineSelectNaviUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The dots exist by now, so the first one can be marked as active before anything is shown.
    changeNaviLocation(0);
    setSceneObjectActive(false);
}

// Rewrites every dot, so the one marked before needs no memory. With four dots, index 2 lights the
// third and clears the others; an index out of range, such as -1, clears them all.
void MachineSelectNaviUI::changeNaviLocation(int index) {
    for (int i = 0; i < std::ssize(_naviDotUIs); ++i) {
        if (_naviDotUIs[i])
            _naviDotUIs[i]->changeDot(i == index ? MachineSelectNaviDotUI::DotType::Active
                                                 : MachineSelectNaviDotUI::DotType::NotActive);
    }
}

void MachineSelectNaviUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    // Each dot hid itself in its own processInitialize, so making the parent active is not enough
    // to show it.
    for (const auto& dot : _naviDotUIs) {
        if (dot)
            dot->startIn();
    }
}

void MachineSelectNaviUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    for (const auto& dot : _naviDotUIs) {
        if (dot)
            dot->startOut();
    }
}

}  // namespace tide
