#pragma once

#include <array>
#include <vector>

#include "arcade/menu/machines/machine_scroll.h"
#include "arcade/menu/machines/machine_select_widgets.h"
#include "data/sound/sound_acc.h"

namespace tide {

class FwMovieUIBase;
struct AppHomeStopInputSelectUIMessage;

/// The file of a stage's daytime movie. The play knows the rule, so the application hands it in at start-up.
using StageMovieNamer = std::string (*)(ArcadeStageId);
void setStageMovieNamer(StageMovieNamer namer);

/// The row of the player's machines, at most four, that glides left and right; the middle one shows its stage's
/// movie and jewel board on its monitor and the figures of its first seat. Deciding calls the owner with the
/// machine's place in the save. In a layout: `{use: "layouts/arcade_menu/machine_select"}`.
class MachineSelectUI final : public FwAnimUIBase {
public:
    enum class State { MovieWait, In, Selecting, Scroll, ScrollMoviePreparing, DecideWait, Decided, Out, End };
    enum class AnimId { In, Out };
    enum class PrefabType { Machine, Monitor, Station, Count };
    enum class PosObjType { Machine, Monitor, StationSingle, Count };
    static constexpr int MovieCount = 2;
    inline static const SoundAcc::Cues START_VOICE_IDS{
        SoundVoice::vo_arc_title_decide_000, SoundVoice::vo_arc_title_decide_001, SoundVoice::vo_arc_title_decide_002};

    void initScript(Callback<void()> callbackCanceled, Callback<void(int)> callbackDecided);
    void startIn();
    void startOut();
    bool isDecided() const { return isIn(State::Decided); }
    bool isEnd() const { return isIn(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    void startScroll(bool isRight);
    void onArrowSelected(int dir);

    int getMachineCount() const { return static_cast<int>(_machineStageInfos.size()); }
    /// The machine in the middle, by its place in the row, and by its place in the save.
    int getCenterContentIndex() const { return _machineScroll.getCenterContentIndex(); }
    int getMachineSaveIndex(int contentIndex) const;
    ArcadeStageId getMachineStage(int contentIndex) const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateMovieWait();
    void stateIn();
    void stateSelecting();
    void stateScrollMoviePreparing();
    void stateDecideWait();
    void stateOut();

    void fillMachineStageInfos();
    void NextMovie(bool isFast);
    /// Prepared, or given up on after as long as any movie is given.
    bool isMovieReady() const;
    Ref<FwMovieUIBase> currentMovie() const;
    void startMonitorIn();
    void startStationIn();
    void updateMonitor();
    Ref<MachineSelectMonitorUI> monitorOf(int contentIndex) const;
    void callbackScrolling(int dispIndex, float posX, float posY, float scale, Color color);
    /// Each place's machine in the cabinet of its stage.
    void showCabinets();
    void callbackScrollEnded(bool isRightScroll, int dispIndex, int centerContentIndex);
    void callbackStopInput(AppHomeStopInputSelectUIMessage& message);
    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<MachineSelectMachineUI>, MachineScroll::MAX_DISP_COUNT> _machineUIs;
    std::vector<Ref<MachineSelectMonitorUI>> _monitorUIs;
    std::array<Ref<MachineSelectStationUI>, 1> _stationUIs;
    /// The machines of the save, and each one's place there.
    std::vector<ArcadeMachineStageInfo*> _machineStageInfos;
    std::vector<int> _machineSaveIndices;
    std::array<Ref<FwMovieUIBase>, MovieCount> _movieUIs;
    FwIndex _movieIndex{MovieCount, true};
    MachineScroll _machineScroll;
    FwTimer _repeatSelectTimer;
    FwTimer _movieWaitTimer;
    Callback<void()> callbackCanceled;
    Callback<void(int)> callbackDecided;
    int _currentDispIndex = -1;
    bool _isInputAccept = true;
};

}  // namespace tide
