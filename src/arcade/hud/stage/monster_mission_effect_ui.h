#pragma once

#include <array>
#include <vector>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ArcadeNumberScoreUI;
class Image;
class MobileLoadingCMissionUI;
class Sprite;

/// Announces the monster's mission as the monster arrives, and tells the stage when it is over.
class MobileFishingMonsterMissionEffectUI final : public AppAnimUIBase {
public:
    enum class State { In, Stay, CheckAnime, Out, DispEnd, End };
    /// The bonus icon comes in this far into the clip.
    static constexpr float IconTime = 0.6f;

    void startIn(ArcadeStageId stageId);
    void startEnd() { setSceneObjectActive(false); }
    void SetState(State state) { _stateCtrl.changeState(state); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateCheckAnime();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MobileLoadingCMissionUI> _monsterMission;
    bool _isPlayIcon = false;
};

/// The rank points of a catch, over the caught fish: its clips follow the class of the catch.
class MobileRankPointGetUI final : public HudStatePanelUI {
public:
    struct AnimTexPack {
        int _inAnimId;
        int _outAnimId;
        int _texType;
    };
    /// None for a class that shows no rank points.
    static const AnimTexPack* animTexOf(FishGetClassId fishGetClass);
    static constexpr int RANKPOINT_INDEX = 5;
    static constexpr int ArcadePoints = 999;

    void startIn(FishGetClassId fishGetClass, FishClassId fishClass);
    void forceEnd();
    bool isClassNameEnd() const { return isEnd(); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void changeSprite();

    std::array<Ref<Image>, 2> _images;
    std::vector<Ref<Sprite>> _classSprites;
    std::vector<Ref<Sprite>> _classEffSprites;
    Ref<ArcadeNumberScoreUI> _rankPointScoreUI;
    Ref<ArcadeNumberScoreUI> _rankPointEffScoreUI;
    FwTimeWaiter _timeWaiter;
    int _outAnimId = 3;
};

}  // namespace tide
