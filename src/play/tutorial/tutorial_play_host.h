#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"

namespace tide {

/// What a lesson asks of the play that runs it: the stage manager answers these in its tutorial states.
class TutorialPlayHost {
public:
    virtual ~TutorialPlayHost() = default;

    // The play.
    virtual ArcadeStageId getStageID() const = 0;
    /// Moves to another lesson's stage on the same screen; the stage left becomes the previous one.
    virtual void setTutorialStage(ArcadeStageId stage) = 0;
    /// Back to the first of the tutorial states, which sets the stage up again.
    virtual void changeStateTutorialInit() = 0;
    virtual void changeStateTutorialNormal() = 0;
    /// Ends the play with the tutorial's end, so that its screen hands over to home.
    virtual void endTutorialPlay() = 0;
    /// Immune to the pauses of the game, as the tutorial's own states must be.
    virtual void setPauseNG(bool isNG) = 0;
    virtual bool isEndMask() const = 0;
    /// Reads the stage's times with a clock reset, starts its music and resets the clock.
    virtual void startStageClock() = 0;

    // The seat.
    virtual void setPlayerCtrl(bool isControlled) = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    /// The seat's panels, its medals and its gold-float box.
    virtual void showSeatUI(bool isShown) = 0;
    virtual void resetTutorialMedal() = 0;
    virtual bool isAllPlayerCtrl(bool isControlled) const = 0;
    /// The seat's special time of the lesson is over, and its end has been shown.
    virtual bool isTutorialSpGaugeEnd() const = 0;
    /// The seat has a fish on the line.
    virtual bool isSkillActive() const = 0;
    /// The seat has its rod up and takes a tap on the water as the cast.
    virtual bool isReadyToCast() const = 0;
    /// A finger is on the seat's reel button.
    virtual bool isReelHeld() const = 0;
    virtual bool isUltraSkillMax() const = 0;
    /// Whether the effect of a new ultra stone has ended since last asked.
    virtual bool takeUltraStoneGetEffectEnd() = 0;

    // The fish.
    virtual void freeFish() = 0;
    virtual bool isFreeFish() const = 0;
    virtual void delFishMng() = 0;
    virtual void createFishMng() = 0;
    virtual void resetAppearShadowClass() = 0;
    virtual void setAppearShadowClass(FishStageShadowId shadowClass) = 0;
    virtual bool isFishManagerReady() const = 0;
    virtual void startFish() = 0;
};

}  // namespace tide
