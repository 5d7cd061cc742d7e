#pragma once

#include "data/ids/stage_ids.h"
#include "ui/loading/loading_parts.h"

namespace tide {

class MissionProgressParam;
class MobileBonusEventIconUI;

/// One mission with its reward. In a layout: `{use: "layouts/loading/_mission_line"}`.
class MobileLoadingCMissionUI final : public MobileLoadingPartUI {
public:
    /// Fills the line in, and hides it. Without a mission it stays blank.
    void SetMissionParam(int index, const MissionProgressParam* param);
    void StartIn();
    void StartOut();

    // The icon shows only for a mission of an event.
    bool isEvent() const { return _isEvent; }
    void bonusIconStartIn();
    void bonusIconStartOut();

    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _missionContents;
    Ref<FwTextUIBase> _reward;
    Ref<FwTextUIBase> _number;
    Ref<MobileBonusEventIconUI> _bonusIcon;
    bool _isEvent = false;
};

/// The missions of the stage that is loading: the caption comes in, then the board, then line after line.
class MobileLoadingCMissionListUI final : public FwAnimUIBase {
public:
    void startIn(ArcadeStageId stageId);
    void StartOut();
    /// Whenever it is not on its way in or out.
    bool isStay() const { return _state == State::Stay; }

    void describe(Fields& fields) override;

private:
    enum class State { TitleIn, MissionIn, Stay, Out };
    enum AnimId { In, Out };

    void processInitialize() override;
    void processUpdate() override;
    void stateTitleIn();
    void stateMissionIn();
    void stateOut();
    void Release();
    bool isMoving() const;

    Ref<FwPlayableAnimator> _animatorMission;
    Ref<FwPlayableAnimator> _animatorCaption;
    Ref<MobileLoadingCMissionUI> _missionCopy;
    std::vector<Ref<MobileLoadingCMissionUI>> _missionList;
    size_t _animMissionIndex = 0;
    State _state = State::Stay;
};

}  // namespace tide
