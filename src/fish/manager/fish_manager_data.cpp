/*
 * Answers fish id questions, works out screen rectangles, checks hits and counts slow frames.
 * calcFishAreas comes first: it turns the aspect ratio into areas centred on the origin, and the
 * open-water and lesson battle functions derive theirs from its result, with y growing upwards.
 */
#include "fish/manager/fish_manager_data.h"

#include <algorithm>

#include "engine/core/global.h"
#include "tackle/uki_unit.h"

namespace tide::FishManagerData {

// Two fish ids can give one model id, so the result can't be turned back into a fish id.
FishId getFishModelId(FishId fishId) {
    if (fishId == FishId::kapa61)
        return FishId::kapa51;
    if (fishId == FishId::mamd61)
        return FishId::mamd51;
    return fishId;
}

bool isItemDropFish(FishId fishId) {
    return fishId == FishId::kapa61 || fishId == FishId::mamd61;
}

bool isLanternFish(FishId fishId) {
    return fishId == FishId::anko03 || fishId == FishId::anko53 || fishId == FishId::anko05 || fishId == FishId::anko06;
}

FishAreas calcFishAreas(float aspectRatio) {
    FishAreas areas;
    areas.swimAreaWidth = SWIM_AREA_HEIGHT * aspectRatio;
    areas.battleAreaWidth = BATTLE_AREA_HEIGHT * aspectRatio;
    areas.dispAreaWidth = SWIM_AREA_HEIGHT * aspectRatio + SWIM_TO_DISP_INTERVAL;
    areas.swimArea = {-areas.swimAreaWidth / 2, -SWIM_AREA_HEIGHT / 2, areas.swimAreaWidth, SWIM_AREA_HEIGHT};
    areas.battleArea = {-areas.battleAreaWidth / 2, -BATTLE_AREA_HEIGHT / 2, areas.battleAreaWidth, BATTLE_AREA_HEIGHT};
    areas.dispArea = {-areas.dispAreaWidth / 2, -DISP_AREA_HEIGHT / 2, areas.dispAreaWidth, DISP_AREA_HEIGHT};
    return areas;
}

Rect calcLessonOpenWater(const FishAreas& areas) {
    const Vec2 screenMax = areas.swimArea.max();
    const float side = std::min(screenMax.x, LESSON_OPEN_WATER_HALF_WIDTH);
    return Rect::fromMinMax({-side, areas.swimArea.y}, {side, screenMax.y - LESSON_TOP_COVERED_HEIGHT});
}

Rect calcPlayOpenWater(const FishAreas& areas) {
    const Vec2 screenMin = areas.swimArea.min(), screenMax = areas.swimArea.max();
    float left = screenMin.x + PLAY_LEFT_COVERED_WIDTH, right = screenMax.x - PLAY_RIGHT_COVERED_WIDTH;
    // On a narrow screen the covered sides can cross: left 2 and right -1 both become 0.5, giving
    // no width instead of a negative one.
    if (left > right)
        left = right = (left + right) / 2;
    return Rect::fromMinMax({left, screenMin.y}, {right, screenMax.y - PLAY_TOP_COVERED_HEIGHT});
}

Rect calcLessonBattleArea(const FishAreas& areas, float fishReach) {
    const float inset = fishReach + LESSON_EDGE_ROOM;
    const Rect water = calcLessonOpenWater(areas);
    // The bottom edge gets no inset. With water from -3 to 3 and an inset of 4, x would run from 1
    // to -1; the clamp makes both 0.
    const Vec2 min{water.x + inset, areas.battleArea.y};
    const Vec2 max{water.max().x - inset, water.max().y - inset};
    // A fish too large for the screen fights at its middle rather than in an area turned inside out.
    return Rect::fromMinMax(glm::min(min, Vec2(0)), glm::max(max, Vec2(0)));
}

// The true points run clockwise round the rim from the top left; the false ones lie within 5
// across and 2.5 up or down.
const std::array<AppearPoint, APPEAR_POINT_COUNT> APPEAR_POINTS = {{
    {{-7.5f, 5}, true},  {{-4, 5}, true},     {{0, 5}, true},       {{4, 5}, true},     {{7.5f, 5}, true},
    {{9, 4}, true},      {{9, 0}, true},      {{9, -4}, true},      {{7.5f, -5}, true}, {{4, -5}, true},
    {{0, -5}, true},     {{-4, -5}, true},    {{-7.5f, -5}, true},  {{-9, -4}, true},   {{-9, 0}, true},
    {{-9, 4}, true},     {{-5, 2.5f}, false}, {{0, 2.5f}, false},   {{5, 2.5f}, false}, {{5, 0}, false},
    {{5, -2.5f}, false}, {{0, -2.5f}, false}, {{-5, -2.5f}, false}, {{-5, 0}, false},   {{0, 0}, false},
}};

int& liveFishManagerCount() {
    struct Count {
        int value = 0;
    };
    return global<Count>().value;
}

bool UkiInfo::isHitEnabled() const {
    if (hitFlag || shoalPicking || !ukiUnit)
        return false;
    return ukiUnit->canEat();
}

// Slow frames answer true until the count reaches SUSPEND_COUNT_MAX, then false and true by turns.
// With a maximum of 3, six in a row give true, true, true, false, true, false. Each faster frame
// takes one off, down to zero.
bool SuspendCounter::check(float frameElapsed, float threshold) {
    if (frameElapsed >= threshold) {
        if (_suspendCount < SUSPEND_COUNT_MAX) {
            ++_suspendCount;
            return true;
        }
        --_suspendCount;
        return false;
    }
    if (_suspendCount >= 1)
        --_suspendCount;
    return false;
}

}  // namespace tide::FishManagerData
