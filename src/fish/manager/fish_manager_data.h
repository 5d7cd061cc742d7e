#pragma once

#include <array>
#include <cstdint>

#include "data/ids/fish_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tide {

class UkiUnit;

/// What every fish manager shares: the areas of the water, the 25 points where fish come in, a float's registration,
/// a counted peak, a request for models and the counter that paces making models by frame time.
namespace FishManagerData {

// The areas, in water-plane coordinates (x and z of the world), are all centred on the origin.
inline constexpr float SWIM_AREA_HEIGHT = 10;
inline constexpr float BATTLE_AREA_HEIGHT = 9;
inline constexpr float SWIM_TO_DISP_INTERVAL = 28;  ///< Fish are drawn 14 units beyond each side of the screen.
inline constexpr float DISP_AREA_HEIGHT = 38;

inline constexpr float NEAR_APPEAR_POINT_DISTANCE_THRESHOLD = 9;
inline constexpr float NEAR_APPEAR_POINT_SQR_DISTANCE_THRESHOLD = 81;
inline constexpr float APPEAR_POSITION_REUSE_INTERVAL = 10;  ///< Seconds an appear point stays booked.
inline constexpr int FISH_LIGHT_COUNT_MAX = 16;
inline constexpr int ANKO_LIGHT_COUNT_MAX = 4;
inline constexpr int ASSET_LOAD_INTERVAL_FRAME = 0;  ///< Every fish asset is requested at once.
inline constexpr int SHOAL_HIT_FISH_COUNT_MIN = 3;
inline constexpr int SHOAL_HIT_FISH_COUNT_MAX = 5;
inline constexpr int SHOAL_HIT_GOLD_FISH_COUNT_MAX = 2;
inline constexpr int SHOAL_HIT_GOLD_FISH_PERCENT = 50;
inline constexpr float SUSPEND_INSTANTIATE_FISH_MODEL_FRAME_ELAPSED_TIME = 0.008f;
inline constexpr float SUSPEND_MODEL_PREPARATION_FRAME_ELAPSED_TIME = 0.015f;
inline constexpr int SUSPEND_COUNT_MAX = 600;

/// The two fish that drop an item are drawn with the models of their plain forms; every other fish is its own model.
FishId getFishModelId(FishId fishId);
/// The fish that drop an item instead of going into the net.
bool isItemDropFish(FishId fishId);
/// The fish that carry a lantern light.
bool isLanternFish(FishId fishId);

/// Which monster part of a stage is starting.
enum class MonsterStageType { Monster, Gold, Phantom };

/// Where swimming fish keep, where hooked fish fight, and where fish are drawn.
struct FishAreas {
    float swimAreaWidth = 0;
    float battleAreaWidth = 0;
    float dispAreaWidth = 0;
    Rect swimArea;
    Rect battleArea;
    Rect dispArea;
};
/// For a screen of this width / height.
FishAreas calcFishAreas(float aspectRatio);

/// The band along the top of the water that the medal counter covers.
inline constexpr float LESSON_TOP_COVERED_HEIGHT = 1.3f;
/// How far the boards and buttons of a play reach in from the sides of the screen: the time, the missions, the special
/// gauge and the skill button along the left; the stone board, its ultra count, the rod plate and the reel along the
/// right, with room for how far past their edges the pull of a fish left unreeled holds it. They keep their size on
/// every screen shape, so the open water between them narrows with the screen.
inline constexpr float PLAY_LEFT_COVERED_WIDTH = 6.4f;
inline constexpr float PLAY_RIGHT_COVERED_WIDTH = 5.2f;
/// The band along the top that the medal counter covers, with the same room.
inline constexpr float PLAY_TOP_COVERED_HEIGHT = 1.7f;
/// The open water of a play: between the boards and buttons at its sides, and from the foot of the screen up to the
/// medal counter. On a screen too narrow for any, it is the line halfway between them.
Rect calcPlayOpenWater(const FishAreas& areas);
/// Room beyond a fish's reach for the little that its pull carries it past the edge of its area.
inline constexpr float LESSON_EDGE_ROOM = 0.3f;
/// How far the open water of the lessons' reef reaches to each side of the middle: beyond it lie the coral banks, and
/// on a narrow screen the reel and the skill button.
inline constexpr float LESSON_OPEN_WATER_HALF_WIDTH = 5.6f;
/// The open water of a lesson: between the coral banks at its sides, and from the foot of the screen up to the medal
/// counter.
Rect calcLessonOpenWater(const FishAreas& areas);
/// Where a lesson lets its hooked fish fight: every part of the fish, which reaches `fishReach` from its position,
/// stays in the open water, in sight and clear of the medal counter, so that the player sees what is being reeled in.
/// Its lower edge is the usual one, so the fish is landed in the net as ever.
Rect calcLessonBattleArea(const FishAreas& areas, float fishReach);

struct AppearPoint {
    Vec2 position{0};
    bool outOfScreen = false;
};
/// The outer ring of sixteen beyond the screen's edge, then the inner grid of nine.
inline constexpr int APPEAR_POINT_COUNT = 25;
extern const std::array<AppearPoint, APPEAR_POINT_COUNT> APPEAR_POINTS;

/// Models of one fish model or shadow id to make before play.
struct ModelCreateRequest {
    uint32_t id = 0;
    int32_t count = 0;
    bool operator==(const ModelCreateRequest&) const = default;
};

/// A value and the highest it has been.
class MaxCounter {
public:
    int32_t getCurrent() const { return _current; }
    void setCurrent(int32_t value) {
        _current = value;
        _max = std::max(_max, value);
    }
    int32_t getMax() const { return _max; }

private:
    int32_t _current = 0;
    int32_t _max = 0;
};

/// A float on the water that the manager knows of.
struct UkiInfo {
    int32_t playerIndex = -1;
    int32_t ukiAimFishCount = 0;  ///< Swimming fish now aiming at it.
    bool hitFlag = false;         ///< A fish has been hooked on it; set until the float is put away.
    Ref<UkiUnit> ukiUnit;
    bool shoalPicking = false;
    float pickElapsedTime = 0;  ///< Since the shoal began to pick.
    bool goldenFlag = false;

    /// Whether a fish may bite it now.
    bool isHitEnabled() const;
    bool isCaptureHitEnabled() const { return isHitEnabled(); }
};

/// Paces work by the real time that the frame has already taken. Work that asks it on a slow frame is told to wait for
/// the next frame, but never more than SUSPEND_COUNT_MAX times in a row; after that every other slow check lets the
/// work go on, so that a slow machine still finishes.
class SuspendCounter {
public:
    /// Whether to stop for this frame, after `frameElapsed` seconds of it.
    bool check(float frameElapsed, float threshold);
    void reset() { _suspendCount = 0; }
    int32_t count() const { return _suspendCount; }

private:
    int32_t _suspendCount = 0;
};

/// How many fish managers are alive. A stage's manager may go at the end of the frame in which the next stage's was
/// made, and must not then clear what the new one has set up.
int& liveFishManagerCount();

}  // namespace FishManagerData

}  // namespace tide
