/*
 * Runs the machine select screen as a state machine that owns the row, its widgets and two movie
 * players. Startup refills the list of machines, prepares the middle machine's movie and keeps the
 * panel hidden until that movie is ready or given up on; then the cabinets, the monitor and the
 * seat figures come in and input is read. A scroll passes through MachineScroll, which reports
 * back through two callbacks: one places the cabinets, the other rotates them and brings the new
 * middle machine to life. Row indices and save slots are different numbers, kept side by side in
 * two vectors that have to stay the same length.
 */
#include "arcade/menu/machines/machine_select_ui.h"

#include "arcade/menu/arcade_menu_input.h"
#include "data/sound/voice_priority_player.h"
#include "engine/core/global.h"
#include "framework/media/movie/fw_movie_base.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "messages/home/select_stage_messages.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/menus/guide_messages.h"
#include "player_data/packs/arcade_machine_save_data.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(MachineSelectUI);

namespace {

using GoldFloatBox = AppArcadeGoldFloatUltraStoneBoxUICtrlMessage;

// Holds the naming function as a global, so it can be set before a panel exists. While it is null,
// NextMovie gets an empty name and the screen goes on without a movie.
struct MovieNamer {
    StageMovieNamer namer = nullptr;
};

void showBottomGuide() {
    AppBottomGuideUICtrlMessage::sendMsg_setupIn(toUnderlying(UIDef::BottomGuidePreset::Decide_Back_Select_Help));
}

}  // namespace

void setStageMovieNamer(StageMovieNamer namer) {
    global<MovieNamer>().namer = namer;
}

void MachineSelectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
}

void MachineSelectUI::initScript(Callback<void()> canceled, Callback<void(int)> decided) {
    callbackCanceled = std::move(canceled);
    callbackDecided = std::move(decided);
}

// Builds the row from the valid save slots, leaving no gaps. With slots 0 and 2 valid,
// _machineSaveIndices becomes {0, 2}, so row index 1 means save slot 2. Both vectors are pushed
// together, because one row index reads both.
void MachineSelectUI::fillMachineStageInfos() {
    // Every machine shows its own stage and seats.
    _machineStageInfos.clear();
    _machineSaveIndices.clear();
    for (int slot = 0; slot < ArcadeMachineSaveData::MachineCount; ++slot) {
        if (ArcadeMachineStageInfo* machine = UISDDef::sd_getArcadeStageInfoByIndex(slot);
            machine && machine->isValid()) {
            _machineStageInfos.push_back(machine);
            _machineSaveIndices.push_back(slot);
        }
    }
}

// Gives -1 for an index outside the row, which covers an empty row as well.
int MachineSelectUI::getMachineSaveIndex(int contentIndex) const {
    return contentIndex >= 0 && contentIndex < std::ssize(_machineSaveIndices) ? _machineSaveIndices[contentIndex] : -1;
}

ArcadeStageId MachineSelectUI::getMachineStage(int contentIndex) const {
    return contentIndex >= 0 && contentIndex < getMachineCount() ? _machineStageInfos[contentIndex]->getStageID()
                                                                 : ArcadeStageId::Invalid;
}

// Scroll, Decided and End get no handler: Scroll is left through callbackScrollEnded, and the
// other two wait for the owner. The list is filled before MachineScroll is built, since the count
// is passed to its constructor.
void MachineSelectUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::MovieWait, {this, &MachineSelectUI::stateMovieWait});
    _stateCtrl.registerState(State::In, {this, &MachineSelectUI::stateIn});
    _stateCtrl.registerState(State::Selecting, {this, &MachineSelectUI::stateSelecting});
    _stateCtrl.registerState(State::ScrollMoviePreparing, {this, &MachineSelectUI::stateScrollMoviePreparing});
    _stateCtrl.registerState(State::DecideWait, {this, &MachineSelectUI::stateDecideWait});
    _stateCtrl.registerState(State::Out, {this, &MachineSelectUI::stateOut});
    fillMachineStageInfos();
    _machineScroll = MachineScroll(getMachineCount(), 0, {this, &MachineSelectUI::callbackScrolling},
                                   {this, &MachineSelectUI::callbackScrollEnded});
    listen(&MachineSelectUI::callbackStopInput);
}

void MachineSelectUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_move, SoundSe::se_system_cancel});
    SoundAcc::loadVoice(START_VOICE_IDS);
    for (auto& machine : _machineUIs)
        machine =
            instantiateUnder<MachineSelectMachineUI>(_prefabs, _posObjects, PrefabType::Machine, PosObjType::Machine);
    // One monitor per machine known at this point, in row order, so monitor i belongs to row index
    // i. A failed instantiation is still pushed, as skipping it would shift the later ones.
    for (int i = 0; i < getMachineCount(); ++i) {
        const auto monitor =
            instantiateUnder<MachineSelectMonitorUI>(_prefabs, _posObjects, PrefabType::Monitor, PosObjType::Monitor);
        if (monitor)
            monitor->initScript({this, &MachineSelectUI::onArrowSelected});
        _monitorUIs.push_back(monitor);
    }
    _stationUIs[0] =
        instantiateUnder<MachineSelectStationUI>(_prefabs, _posObjects, PrefabType::Station, PosObjType::StationSingle);
    if (const Ref<FwMovieManager> movies = FwMovieManager::Instance()) {
        for (auto& movie : _movieUIs)
            movie = movies->createMovieUI(CanvasType::Main, true);
    }
}

bool MachineSelectUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_machineUIs) && isScriptsReady(_monitorUIs) &&
           isScriptsReady(_stationUIs) && isScriptsReady(_movieUIs) && SoundAcc::isLoadFinish();
}

// Runs after loading, so the machine widgets are there to be placed.
void MachineSelectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    _machineScroll.forceUpdateScrollPosition();
}

// The scroll is updated after the states, so one started by this frame's input already moves in
// this frame.
void MachineSelectUI::processUpdate() {
    _movieWaitTimer.update();
    _stateCtrl.update();
    _machineScroll.update();
}

// Movies.

Ref<FwMovieUIBase> MachineSelectUI::currentMovie() const {
    return _movieUIs[_movieIndex.getIndex()];
}

// The test after a null player is readiness, then the timer; NextMovie ends the timer itself when
// there is nothing to wait for.
bool MachineSelectUI::isMovieReady() const {
    // A movie that never gets ready is waited for as long as any other, and then gone on without.
    const Ref<FwMovieUIBase> movie = currentMovie();
    return !movie || movie->isPreparedMovie() || _movieWaitTimer.isTimerEnd();
}

// Switches to the other player and prepares the movie of the machine that is, or will be, in the
// middle. With isFast it takes the machine there now; otherwise it takes the one the running
// scroll will end on, so loading overlaps the glide.
void MachineSelectUI::NextMovie(bool isFast) {
    if (const Ref<FwMovieUIBase> movie = currentMovie())
        movie->endMovie();
    // setMovie hangs a player under a monitor, which hides itself after its Out clip. Both are
    // taken back to this panel's parent so that they don't depend on that monitor.
    for (const auto& movie : _movieUIs) {
        if (movie)
            movie->object().setParent(getParent(), false);
    }
    _movieIndex.next();
    const int machine = isFast ? _machineScroll.getCenterContentIndex() : _machineScroll.getScrollAfterCenterIndex();
    const StageMovieNamer namer = global<MovieNamer>().namer;
    const std::string file = namer ? namer(getMachineStage(machine)) : std::string();
    const Ref<FwMovieUIBase> movie = currentMovie();
    _movieWaitTimer.initTimer(FwMovieBase::PreparingTimeOut);
    // With no player or no file name the wait is ended at once, and isMovieReady lets the states
    // go on.
    if (!movie || file.empty()) {
        _movieWaitTimer.end();
        return;
    }
    movie->prepareMovie(file, true, -1);
}

// The monitor and the seat.

Ref<MachineSelectMonitorUI> MachineSelectUI::monitorOf(int contentIndex) const {
    return contentIndex >= 0 && contentIndex < std::ssize(_monitorUIs) ? _monitorUIs[contentIndex] : nullptr;
}

// Plays the movie only if it was prepared in time. After a timeout the monitor is given null and
// comes in without one.
void MachineSelectUI::startMonitorIn() {
    const Ref<FwMovieUIBase> movie = currentMovie();
    if (movie && movie->isPreparedMovie())
        movie->playMovie(1);
    if (const Ref<MachineSelectMonitorUI> monitor = monitorOf(_machineScroll.getCenterContentIndex())) {
        monitor->setMovie(movie && movie->isPreparedMovie() ? movie : nullptr);
        monitor->startIn();
    }
}

// An empty row has a middle index of 0 and a count of 0, so the bound also stops the lookup there.
void MachineSelectUI::startStationIn() {
    const int centre = _machineScroll.getCenterContentIndex();
    if (!_stationUIs[0] || centre >= getMachineCount())
        return;
    _stationUIs[0]->setupStation(_machineStageInfos[centre]->getStationInfo(0));
    _stationUIs[0]->startIn();
}

// Bounded by both lists, because the row may have become shorter since the monitors were made.
void MachineSelectUI::updateMonitor() {
    for (int i = 0; i < std::ssize(_monitorUIs) && i < getMachineCount(); ++i) {
        const Ref<MachineSelectMonitorUI>& monitor = _monitorUIs[i];
        if (!monitor)
            continue;
        const ArcadeMachineStageInfo& machine = *_machineStageInfos[i];
        monitor->setStageStatus(MachineStageStatus::Normal);
        for (const auto jewel :
             {AppDef::JewelType::Red, AppDef::JewelType::Blue, AppDef::JewelType::Silver, AppDef::JewelType::Gold})
            monitor->setJewel(jewel, machine.getJewelCount(jewel));
        monitor->setLumottoIcon(UIDef::isArcadeLumottoStage(machine.getStageID()));
    }
}

// States.

void MachineSelectUI::startIn() {
    fillMachineStageInfos();
    // The monitors were made for the machines there were; a row that has grown since shows those.
    if (getMachineCount() > std::ssize(_monitorUIs)) {
        // Both vectors are cut to the same length. With two monitors and three valid machines, the
        // third is left out of the row.
        _machineStageInfos.resize(_monitorUIs.size());
        _machineSaveIndices.resize(_monitorUIs.size());
    }
    NextMovie(true);
    _stateCtrl.changeState(State::MovieWait);
}

// The panel is made active before its clip starts. Cabinets come in unlit here; stateIn lights the
// middle one when the panel's clip is over.
void MachineSelectUI::stateMovieWait() {
    if (!isMovieReady())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    for (const auto& machine : _machineUIs) {
        if (machine)
            machine->startIn();
    }
    _machineScroll.forceUpdateScrollPosition();
    showCabinets();
    updateMonitor();
    GoldFloatBox::sendMsg_setupInitAndIn(UISDDef::sd_getGoldFloatUltraStoneCount());
    _stateCtrl.changeState(State::In);
}

void MachineSelectUI::stateIn() {
    if (isPlayingAnimation())
        return;
    startMonitorIn();
    startStationIn();
    if (const auto& middle = _machineUIs[MachineScroll::CENTER_INDEX])
        middle->startOn();
    showBottomGuide();
    _stateCtrl.changeState(State::Selecting);
}

// The order of the branches sets the priority: a direction comes before cancel, and cancel before
// decide. While the stick is held, its branch is taken even on frames when the repeat timer blocks
// a scroll, so cancel and decide are not read then.
void MachineSelectUI::stateSelecting() {
    if (!_isInputAccept)
        return;
    using namespace UIInputDef;
    if (isSelectLeft(false) || isSelectRight(false)) {
        // If left and right are pressed in the same frame, right wins.
        startScroll(isSelectRight(false));
        _repeatSelectTimer.initTimer(UIDef::REPEAT_SELECT_TIME);
    } else if (isSelectStickLLeft(true) || isSelectStickLRight(true)) {
        if (_repeatSelectTimer.update())
            startScroll(isSelectStickLRight(true));
    } else if (ArcadeMenuInput::isCancelAndSE()) {
        if (callbackCanceled)
            callbackCanceled();
    } else if (isDecide() && getMachineCount() > 0) {
        SoundAcc::playSE(SoundSe::se_system_decide);
        VoicePriorityPlayer::playRandomVoice(START_VOICE_IDS);
        AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        _stateCtrl.changeState(State::DecideWait);
    }
}

// A click is dropped outside Selecting, so it can't start a second scroll during a glide. A dir of
// -1 scrolls left and 1 scrolls right.
void MachineSelectUI::onArrowSelected(int dir) {
    if (!isIn(State::Selecting))
        return;
    startScroll(dir > 0);
    _repeatSelectTimer.initTimer(UIDef::REPEAT_SELECT_TIME);
}

// Doesn't check the state itself; its callers in this class do so. The scroll has to start before
// NextMovie(false), which asks it for the machine it will end on.
void MachineSelectUI::startScroll(bool isRight) {
    _machineScroll.startScroll(isRight);
    NextMovie(false);
    for (const auto& machine : _machineUIs) {
        if (machine)
            machine->startOff();
    }
    for (const auto& monitor : _monitorUIs) {
        if (monitor)
            monitor->startOut();
    }
    if (_stationUIs[0])
        _stationUIs[0]->startOut();
    _stateCtrl.changeState(State::Scroll);
    SoundAcc::playSE(SoundSe::se_system_move);
}

void MachineSelectUI::callbackScrolling(int dispIndex, float posX, float posY, float scale, Color color) {
    if (dispIndex >= 0 && dispIndex < std::ssize(_machineUIs) && _machineUIs[dispIndex])
        _machineUIs[dispIndex]->setMachine(posX, posY, scale, color.r, color.g, color.b, color.a);
}

// Goes from slot to row index to stage. A stage of Invalid, as in an empty row, ends up as the
// Harbour cabinet.
void MachineSelectUI::showCabinets() {
    for (int slot = 0; slot < std::ssize(_machineUIs); ++slot) {
        if (_machineUIs[slot])
            _machineUIs[slot]->setStage(getMachineStage(_machineScroll.getContentIndex(slot)));
    }
}

// Rotates the widgets so that array index and slot match again. After a scroll to the right {A, B,
// C, D, E} becomes {B, C, D, E, A}; after one to the left it becomes {E, A, B, C, D}.
void MachineSelectUI::callbackScrollEnded(bool isRightScroll, int dispIndex, int) {
    if (isRightScroll)
        std::ranges::rotate(_machineUIs, _machineUIs.begin() + 1);
    else
        std::ranges::rotate(_machineUIs, _machineUIs.end() - 1);
    // The machine that wrapped round the row is now another one.
    showCabinets();
    // startOut may have been called during the glide. The widgets are still put in order, but the
    // state must not go back to Selecting.
    if (!isIn(State::Scroll))
        return;
    // The glide can end before the movie is ready. The slot is kept, and stateScrollMoviePreparing
    // does the rest later.
    if (!isMovieReady()) {
        _currentDispIndex = dispIndex;
        _stateCtrl.changeState(State::ScrollMoviePreparing);
        return;
    }
    _stateCtrl.changeState(State::Selecting);
    if (const auto& machine = _machineUIs[dispIndex])
        machine->startOn();
    startMonitorIn();
    startStationIn();
}

void MachineSelectUI::stateScrollMoviePreparing() {
    if (!isMovieReady())
        return;
    if (_currentDispIndex >= 0 && _currentDispIndex < std::ssize(_machineUIs) && _machineUIs[_currentDispIndex])
        _machineUIs[_currentDispIndex]->startOn();
    startMonitorIn();
    startStationIn();
    _stateCtrl.changeState(State::Selecting);
}

void MachineSelectUI::stateDecideWait() {
    if (VoicePriorityPlayer::isPlayingVoice())
        return;
    // The state changes before the call, so the owner already sees isDecided() as true, and a
    // startOut made inside the callback is not overwritten.
    _stateCtrl.changeState(State::Decided);
    if (callbackDecided)
        callbackDecided(_machineScroll.getCenterContentIndex());
}

void MachineSelectUI::startOut() {
    for (const auto& monitor : _monitorUIs) {
        if (monitor)
            monitor->startOut();
    }
    if (_stationUIs[0])
        _stationUIs[0]->startOut();
    playAnimation(AnimId::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    GoldFloatBox::sendMsg_setupInOut(false);
    _stateCtrl.changeState(State::Out);
}

// Cabinets and movies stay until the panel's Out clip is over, so they don't vanish in the middle
// of it.
void MachineSelectUI::stateOut() {
    if (isPlayingAnimation())
        return;
    for (const auto& machine : _machineUIs) {
        if (machine)
            machine->startOut();
    }
    for (const auto& movie : _movieUIs) {
        if (movie)
            movie->endMovie();
    }
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void MachineSelectUI::callbackStopInput(AppHomeStopInputSelectUIMessage& message) {
    _isInputAccept = message.isInput;
}

}  // namespace tide
