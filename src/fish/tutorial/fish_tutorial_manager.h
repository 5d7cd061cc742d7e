#pragma once

#include <vector>

#include "data/tutorial_step.h"
#include "fish/manager/fish_manager.h"

namespace tide {

struct AppMobileTutorialFishMessage;

/// The fish of a lesson. It keeps everything of the arcade's manager but three things: it brings fish of a few shadow
/// classes that the lesson names, taken in turn, one a frame, up to a small number; the timetable never sends them
/// away; and every hooked fish is told whether it may escape, so that the lesson can promise a catch or a getaway.
class FishTutorialManager final : public FishManager {
public:
    /// Most swimming fish at once: the great fish of the second lesson swims alone, the others in numbers.
    static constexpr int _appearFishIndexTutorial2 = 1;
    static constexpr int _appearFishIndex = 10;
    /// Degrees a second that the lesson's great fish turns by toward a float it has seen: twice a small fish's rate as
    /// it heads for a float, so that one that has just swum past comes about in a couple of seconds.
    static constexpr float _lessonTurnRate = 2 * SwimFish::UKI_AIM_MOVE_ANGULAR_VELOCITY;

    // The classes to bring, used in turn. Emptying them keeps the turn, which wraps at the next spawn.
    void setAppearShadowClass(FishStageShadowId shadowClass) { _appearShadowClass.push_back(shadowClass); }
    void resetAppearShadowClass() { _appearShadowClass = {}; }

    const TutorialFlg& getTutorialFlg() const { return _tutorialFlg; }
    int getFishShadowIDIndex() const { return _fishShadowIDIndex; }

    /// How many swimming fish a lesson allows at once.
    static int appearLimit(TutorialPhase phase) {
        return phase == TutorialPhase::Phase2 ? _appearFishIndexTutorial2 : _appearFishIndex;
    }
    /// The second lesson has one great fish to land: it is on the line from its bite through its last reeling, and
    /// once it is landed none comes after it, or a fresh shadow would swim where the catch was while the guides speak
    /// of it.
    static bool isGreatFishLessonOver(TutorialStep step) {
        return step >= TutorialStep::Phase2_2_4_play && step <= TutorialStep::Phase2_end;
    }
    /// While the Sage tells the player to wait for a bite, no fish takes the float: the bite she speaks of comes once
    /// her words are read, not frozen behind them.
    static bool isBiteHeld(TutorialStep step) {
        return step == TutorialStep::Phase1_3_3_msg || step == TutorialStep::Phase1_4_1_msg;
    }
    /// How far inside the open water the lesson's great fish begins to turn back from the coral: the room that it needs
    /// to come about at its rate of turn, with its body, before it would swim off the screen.
    static constexpr float _lessonTurnRoom = 1.5f;
    /// Degrees off the way to the middle within which a great fish outside its water is let swim back in by itself.
    static constexpr float _lessonInAngle = 30;
    /// The band along the foot of the water, in world units, over which the strip of rods and the guides' words stand.
    static constexpr float _rodStripHeight = 2.9f;
    /// Where the lesson's great fish swims: the open water above the strip of rods.
    static Rect calcGreatFishWater(const FishManagerData::FishAreas& areas);
    /// The turn, in degrees, that brings a great fish at `at` heading `yaw` back toward the middle of `water`, at most
    /// `maxTurn`: none while it is well inside the water, near its edge but no longer swimming on toward it, or outside
    /// it and already heading for the middle.
    static float calcTurnIntoWater(Vec2 at, float yaw, const Rect& water, float maxTurn);
    /// The great fish of the second lesson sees a float anywhere on the water and comes round to it. It crosses the
    /// water slowly and takes a float only along its body: a cast that lands a little behind its shadow would
    /// otherwise wait for its next crossing, with nothing to say so.
    static bool isFloatSought(TutorialPhase phase) { return phase == TutorialPhase::Phase2; }

protected:
    void processAwake() override;
    void processOnDestroy() override;

    void updateAppearSwimFish() override;
    void updateAim(float deltaTime) override;
    float getUkiNoticeSqrDistance(const SwimFish* fish, int playerIndex) const override;
    bool randomUkiNotice(const SwimFish* fish, int playerIndex) override;
    using FishManager::appearSwimFish;
    /// One swimming fish of the listed class at this place, from the first timetable line of that class.
    SwimFish* appearSwimFish(int index);
    void onStageFishDisappear(int index) override;
    HitFish* addHitFish(FishId fishId) override;

private:
    static bool isFloatSoughtNow();
    void steerTowardUki(float deltaTime);
    /// The lesson's great fish is its only shadow: it keeps to the open water, where the player can cast at it.
    void keepToOpenWater(float deltaTime);
    void callbackAppMobileTutorialFishMessag(AppMobileTutorialFishMessage& message);

    std::vector<FishStageShadowId> _appearShadowClass;
    TutorialFlg _tutorialFlg;
    int _fishShadowIDIndex = 0;
};

}  // namespace tide
