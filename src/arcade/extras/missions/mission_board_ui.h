#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class MissionProgressParam;
class MissionProgressParamGroup;
class Sprite;

/// One mission on the board: what to do, the reward and how far it has come. A cleared one turns gold.
class MissionBoardUI final : public AppAnimUIBase {
public:
    enum class TextType { Missiontext, MissionReward, MissionProgress, Count };
    enum class BgType { Normal, Clear };

    /// Without a mission the plate stays blank.
    void init(const MissionProgressParam* param, int index, bool isValid);
    void startIn();
    void monsterMissionStartIn();
    void startOut() { _stateCtrl.changeState(State::Out); }
    bool isTextUIReady() const;
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isCleared() const;
    const std::string& getText(TextType type) const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, MonsterMissionIn, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void setText(TextType type, std::string_view text);

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<FwTextUIBase>, 3> _textUIs;
    Ref<SceneObject> _clear;
    Ref<Image> _bgImage;
    Ref<Image> _clearBgImage;
    std::array<Ref<Sprite>, 2> _bgImageList;
    std::array<Ref<Sprite>, 2> _clearBgImageList;
    Color _clearTextColor{245 / 255.0f, 215 / 255.0f, 190 / 255.0f, 1};
    const MissionProgressParam* _progressParam = nullptr;
    int _index = 0;
    bool _isValid = false;
};

/// The plates of the board, one for each mission of the play.
class MissionBoardListUI final : public AppAnimUIBase {
public:
    static constexpr float WaitTime = 0.5f;
    static constexpr float PlateGap = 8;  ///< Between two plates, in canvas units.

    void init(std::shared_ptr<MissionProgressParamGroup> group);
    void startIn();
    /// The monster's mission comes in half a second after the others.
    void startInMonster();
    void startOut();
    void startUpdate();
    void Release();
    const std::vector<Ref<MissionBoardUI>>& getPlates() const { return _boradList; }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Wait, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void processOnDestroy() override;
    void stateWait();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MissionBoardUI> _boardCopy;
    std::vector<Ref<MissionBoardUI>> _boradList;
    std::shared_ptr<MissionProgressParamGroup> _progressParamGroup;
    Ref<MissionBoardUI> _monsterMissionBoard;
    float _timer = 0;
};

/// The title of the board, with a window of the event's bonus on an event stage.
class MissionTextUI final : public AppAnimUIBase {
public:
    enum class BonusAnimId { In, Out, Loop };

    void startIn(bool isEvent);
    void startOut();
    void startDispEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, DispEnd, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _missionText;
    Ref<FwPlayableAnimator> _bonusWindowAnim;
    Ref<FwTextUIBase> _bonusWindowText;
    bool _isEvent = false;
    bool _isPlay = false;
};

/// The mission board of a play: its title and a plate for each mission.
class MissionUI final : public AppAnimUIBase {
public:
    static constexpr float WaitTime = 3.0f;

    void init(std::shared_ptr<MissionProgressParamGroup> group);
    void startIn();
    void startMonsterMissionIn();
    void startOut();
    /// The plates leave first, the title three seconds later.
    void startOutBoard();
    void startUpdate();
    void setMachineIndex(int index) { _machineIndex = index; }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    Ref<MissionBoardListUI> getBoardList() const { return _boardList; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, OutBoard, StayWithoutBoard, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateStayWithoutBoard();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MissionBoardListUI> _boardList;
    Ref<MissionTextUI> _text;
    std::shared_ptr<MissionProgressParamGroup> _paramGroup;
    int _machineIndex = 0;
    float _timer = 0;
    bool _isEvent = false;
};

}  // namespace tide
