#pragma once

#include <array>
#include <vector>

#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_button.h"
#include "player_data/packs/arcade_machine_stage_info.h"

namespace tide {

class ArcadeNumberScoreUI;
class FwMovieUIBase;
class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class JewelBoardUI;
class RectTransform;
class Sprite;

/// Whether a machine's stage goes on from where it was left or is a new one.
enum class MachineStageStatus { Normal, Continue, New };
MachineStageStatus convCreateTypeToStageStatus(ArcadeMachineStageInfo::CreateType type);

/// A machine's picture in one place of the row; lit while it stands in the middle.
class MachineSelectMachineUI final : public FwAnimUIBase {
public:
    enum class State { On, OnStay, Off, OffStay, End };
    enum class AnimId { Off, On, Select };

    void startIn();
    void startOn();
    void startOff();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isOn() const { return isIn(State::On) || isIn(State::OnStay); }
    void setMachine(float posX, float posY, float scale, float r, float g, float b, float a);
    /// The cabinet of that stage's machine; a stage without one of its own gets the harbour's.
    void setStage(ArcadeStageId stage);

    /// The looks of the cabinets, in the order of `_cabinetSprites`.
    enum class CabinetType { Harbour, Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Otakara, Koori, Count };
    static CabinetType cabinetOf(ArcadeStageId stage);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateOn();
    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }

    Ref<Image> _machineImage;
    std::array<Ref<Sprite>, toIndex(CabinetType::Count)> _cabinetSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The two arrows of a monitor; button 0 is the left one.
class MachineSelectArrowUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };
    enum class AnimId { Default, Stay };

    void initScript(FwUIButton::Listener listener);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::vector<Ref<FwUIButton>> _buttonEvents;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The screen over the middle machine: its stage's movie, its jewel board, the arrows and the mascot of a
/// collaboration stage.
class MachineSelectMonitorUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Stay, Out };
    enum class PrefabType { JewelBoard0, JewelBoard1, JewelBoard2, JewelBoard3, SelectArrow, Count };
    enum class PosObjType { Movie, JewelBoard, SelectArrow, Count };
    enum class RootObjectType { Continue, New, Count };

    /// Hears -1 for the left arrow and +1 for the right.
    void initScript(Callback<void(int)> onArrowClicked) { this->onArrowClicked = std::move(onArrowClicked); }
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    void setMovie(Ref<FwMovieUIBase> movie);
    Ref<FwMovieUIBase> getMovie() const { return movieUI; }
    void setStageStatus(MachineStageStatus status);
    void setJewel(AppDef::JewelType type, int count);
    void setLumottoIcon(bool isShown);
    Ref<JewelBoardUI> getJewelBoard() const { return _jewelBoardUI; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void callbackActiveChanged(bool isActive) override;
    void stateIn();
    void callbackButton(FwUIButtonEvent event, uint32_t id);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<SceneObject>, toIndex(RootObjectType::Count)> _rootObjects;
    Ref<FwPlayableAnimator> lumottoPlayableAnimator;
    Ref<FwMovieUIBase> movieUI;
    Ref<JewelBoardUI> _jewelBoardUI;
    Ref<MachineSelectArrowUI> _selectArrowUI;
    int _enableJewelCount = 0;
    Callback<void(int)> onArrowClicked;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// What the first seat of the middle machine holds: ultra stones, gold floats, its special gauge and ultra skills.
class MachineSelectStationUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class TextType { UltraStoneNum, GoldFloatNum, Count };
    static constexpr float SPGAUGE_WIDTH = 185;

    void initScript() {}
    /// A missing seat leaves the panel as it was.
    void setupStation(const ArcadeMachineStationInfo* station);
    void setupStationDefault();
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void setText(TextType type, const std::string& text);
    void setGaugeWidth(float width);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _spGaugeImage;
    Ref<RectTransform> _spGaugeTransform;
    Ref<SceneObject> _spTimeTextObject;
    Ref<SceneObject> _ultraSkillObject;
    Ref<ArcadeNumberScoreUI> _ultraSkillScoreUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// One dot of the row of dots under the machines.
class MachineSelectNaviDotUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };
    enum class DotType { Active, NotActive, Count };

    void initScript() {}
    void changeDot(DotType type);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> _dotImage;
    std::array<Ref<Sprite>, toIndex(DotType::Count)> _dotSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A dot for each machine, the one in the middle lit.
class MachineSelectNaviUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };
    enum class PrefabType { NaviDot, Count };
    enum class PosObjType { NaviDot, Count };

    /// Before it loads.
    void initScript(int locationCount) { this->locationCount = std::max(locationCount, 0); }
    void changeNaviLocation(int index);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    template <class T>
    Ref<T> instantiate(PrefabType prefab, PosObjType place);

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::vector<Ref<MachineSelectNaviDotUI>> _naviDotUIs;
    int locationCount = 1;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
