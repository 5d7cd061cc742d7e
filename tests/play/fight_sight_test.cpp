#include <gtest/gtest.h>

#include <functional>

#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_manager.h"
#include "fish/model/fish_model.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "support/play_panels.h"

namespace tide {
namespace {

constexpr int Width = 1280, Height = 720;
/// The dearest rod of the coral reef, whose casts the large fish take and the small ones hardly notice.
constexpr const char* Reel = "autoplay until result 6 rod 3";

Ref<StageManager> stage() {
    return World::get().findComponent<StageManager>();
}

Ref<FishManager> fishes() {
    return World::get().findComponent<FishManager>();
}

/// Where a finger touches a place on the water, in pixels from the top left.
std::optional<Vec2> touchOf(Vec3 water) {
    const Ref<FwCameraManager> cameras = FwCameraManager::Instance();
    const Ref<FwCamera> camera = cameras ? cameras->getFwCamera(CameraType::Main) : nullptr;
    return camera ? std::optional(drive::flipped(Vec2(camera->worldToScreenPoint(water)))) : std::nullopt;
}

/// A play of the coral reef in which the player casts right at the fish that the stage's clock has brought.
class FightSightTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        // The help pages of the first play are read, and the seat fishes.
        driver.run("autoplay until result 600 rod 3");
    }

    /// Casts at a swimming fish of the class wanted whenever the rod is ready, and plays on as a plain player
    /// otherwise, until such a fish fights on the line.
    HitFish* hook(const std::function<bool(FishClassId)>& isWanted) {
        for (int frame = 0; frame < 60 * 60; frame += 6) {
            const std::vector<HitFish*>& hooked = fishes()->getHitFishes();
            if (!hooked.empty() && isWanted(hooked.front()->getFishClassId()) &&
                hooked.front()->getCurrentState() == HitFishBase::StateType::Battle)
                return hooked.front();
            if (stage()->getPlayerUnit(0)->getState() == PlayerUnit::State::RodConfirmThrow) {
                for (const SwimFish* swimming : fishes()->getSwimFishes()) {
                    const FishParameter* parameter = swimming->getFishParameter();
                    const std::optional<Vec2> touch = touchOf(swimming->getFishBasePosition());
                    if (parameter && isWanted(parameter->fishClassId) && touch &&
                        Rect{0, 100, float(Width), float(Height) - 300}.contains(*touch)) {
                        driver.session().tap(*touch);
                        break;
                    }
                }
            }
            driver.run(reel);
        }
        return nullptr;
    }

    drive::Driver driver{HeadlessOptions{.seed = 3, .width = Width, .height = Height}};
    std::string reel = Reel;
};

/// The middle of a hooked fish's body, in pixels from the bottom left.
Vec2 middleOf(const HitFish& fish) {
    const Ref<FishModel> model = fish.getFishModel();
    const Vec3 middle =
        fish.getPosition() + fish.getRotation() * (model->getLocalBounds().center * fish.getFishModelScale());
    return Vec2(FwCameraManager::Instance()->getFwCamera(CameraType::Main)->worldToScreenPoint(middle));
}

/// Moves a hooked fish so that the middle of its body lies on a pixel.
void placeMiddleAt(HitFish& fish, Vec2 pixel) {
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Main);
    const Vec3 origin = fish.getPosition();
    const Vec2 at = Vec2(camera->worldToScreenPoint(origin));
    const float pixelsPerUnitX = camera->worldToScreenPoint(origin + Vec3(1, 0, 0)).x - at.x;
    const float pixelsPerUnitZ = camera->worldToScreenPoint(origin + Vec3(0, 0, 1)).y - at.y;
    const Vec2 move = pixel - middleOf(fish);
    fish.setPosition(origin + Vec3(move.x / pixelsPerUnitX, 0, move.y / pixelsPerUnitZ));
}

bool isOnTheLine(const HitFish& fish) {
    using S = HitFishBase::StateType;
    const int state = fish.getCurrentState();
    return state == S::Hit || state == S::Battle || state == S::Damage || state == S::Stun || state == S::WakeUp;
}

// A great fish or a monster comes in tail first. While the fight holds it near the net, before it may be landed, its
// body stops at the foot of the screen instead of trailing below it; one deeper than the screen keeps its head and at
// least half of itself in sight. Held there, it still spends its forced pulls, and a fish whose catch is granted is
// landed in the end.
TEST_F(FightSightTest, ABigFishHeldNearTheNetStaysInSightAndIsLandedInTheEnd) {
    const struct {
        const char* fish;
        std::function<float()> clock;
        std::function<bool(FishClassId)> isWanted;
    } cases[] = {
        {"a great fish", [] { return float(fishes()->getStartTimeGreat()); },
         [](FishClassId id) { return id == FishClassId::GREAT; }},
        {"a monster", [] { return float(stage()->GetFinishTime()); }, &FishBase::isMonsterClass},
    };
    for (const auto& c : cases) {
        stage()->changeTimer(c.clock());
        fishes()->setStageTime(c.clock());
        HitFish* fish = hook(c.isWanted);
        ASSERT_TRUE(fish) << c.fish << " was hooked";
        // As a skill may grant it.
        fish->catchAllow();
        const int landed = stage()->getPlayerUnit(0)->getFishIndex();
        int heldFrames = 0;
        while (stage()->getPlayerUnit(0)->isHooking()) {
            if (fish->getCurrentState() == HitFishBase::StateType::Battle && !fish->isCatchEnabled() &&
                fish->getFishModel()) {
                const std::optional<Rect> place = screenPlaceOfFish(*fish->getFishModel());
                ASSERT_TRUE(place) << c.fish;
                // The hold lifts the fish on the frame that the reel drew it down: a few pixels of give.
                const float give = 8;
                if (place->height <= float(Height)) {
                    EXPECT_GE(place->y, -give) << c.fish << ": its near end is below the screen";
                    EXPECT_LE(place->max().y, float(Height) + give) << c.fish;
                } else {
                    const float shown = std::min(place->max().y, float(Height)) - std::max(place->y, 0.f);
                    EXPECT_GE(shown, place->height / 2) << c.fish;
                }
                // By the net at the foot of the screen.
                heldFrames += place->y < 60;
            }
            driver.run(Reel);
        }
        EXPECT_GT(heldFrames, 0) << c.fish << " was held near the net";
        EXPECT_EQ(stage()->getPlayerUnit(0)->getFishIndex(), landed + 1) << c.fish << " was landed";
    }
}

// A fish bites where it swims, under a board or a button as often as not, and the pulls of its fight may take it
// there. From the bite until it is landed or gets away, the middle of its body keeps to the open water between the
// boards and the buttons, and is out of it for a moment at most: a small fish hooked under the medal counter or by
// the rod plate, a great fish and a monster under the rod plate, the stone board, the reel or beside the skill button.
TEST_F(FightSightTest, AHookedFishFightsInTheOpenWaterBetweenTheBoards) {
    // Pixels from the bottom left of the 1280 x 720 screen.
    const Vec2 underTheCounter{640, 690}, byTheRodPlate{1110, 370}, underTheStoneBoard{1110, 520},
        underTheReel{1110, 150}, byTheSkillButton{150, 160};
    const struct {
        const char* fish;
        const char* reel;
        const char* fightWith;
        std::function<void()> clock;
        std::function<bool(FishClassId)> isWanted;
        std::vector<Vec2> spots;
        bool isSetDownAtOnce;  ///< Or first watched where it bit.
    } cases[] = {
        // Not reeled, as the reel would soon draw it out from under anything: it pulls away as hard as it can.
        {"a small fish",
         "autoplay until result 6 rod 0",
         "wait 6",
         [] {},
         [](FishClassId id) { return id == FishClassId::SMALL || id == FishClassId::NORMAL; },
         {underTheCounter, byTheRodPlate},
         true},
        {"a great fish",
         Reel,
         Reel,
         [] {
             stage()->changeTimer(float(fishes()->getStartTimeGreat()));
             fishes()->setStageTime(float(fishes()->getStartTimeGreat()));
         },
         [](FishClassId id) { return id == FishClassId::GREAT; },
         {byTheRodPlate, underTheReel, byTheSkillButton},
         false},
        {"a monster",
         Reel,
         Reel,
         [] {
             stage()->changeTimer(float(stage()->GetFinishTime()));
             fishes()->setStageTime(float(stage()->GetFinishTime()));
         },
         &FishBase::isMonsterClass,
         {underTheStoneBoard, underTheReel, byTheSkillButton},
         false},
    };
    // Frames that the fish may take to come out from under a board, and then to stay out.
    constexpr int Moment = 30, Watch = Moment + 30;
    constexpr int FramesARun = 6;
    for (const auto& c : cases) {
        reel = c.reel;
        c.clock();
        size_t done = 0;
        for (int fight = 0; fight < 6 && done < c.spots.size(); ++fight) {
            HitFish* fish = hook(c.isWanted);
            ASSERT_TRUE(fish) << c.fish << " was hooked";
            if (std::string_view(c.fightWith) == "wait 6")
                driver.session().up();
            // Left where it bit for the first moments, then set down under one board after another. Each stay under
            // a board, from its first frame there (or from being set down), may last a moment: long enough for the
            // fish to come out, or for a big fish whose body swings with a turn to be drawn back.
            int since = c.isSetDownAtOnce ? Watch : 0, under = 0;
            std::optional<int> underFrom;
            bool isPlaced = false;
            while (fish->getFishModel() && isOnTheLine(*fish) && done < c.spots.size()) {
                const Vec2 middle = middleOf(*fish);
                const PlacesOnScreen boards = theFightBoards();
                const auto board =
                    std::ranges::find_if(boards, [&](const auto& panel) { return panel.second.contains(middle); });
                if (board == boards.end()) {
                    underFrom.reset();
                } else if (since - underFrom.value_or(since) >= Moment) {
                    ADD_FAILURE() << c.fish << " has the middle of its body under " << board->first << " "
                                  << since - *underFrom << " frames on, " << since << " frames after it "
                                  << (isPlaced ? "was set down" : "bit") << ", at " << middle.x << ", " << middle.y;
                    ASSERT_LT(++under, 4) << c.fish;
                } else {
                    underFrom = underFrom.value_or(since);
                }
                if (since >= Watch) {
                    done += std::exchange(isPlaced, false);
                    if (done == c.spots.size())
                        break;
                    placeMiddleAt(*fish, c.spots[done]);
                    isPlaced = true;
                    since = 0;
                    underFrom = 0;
                }
                driver.run(c.fightWith);
                since += FramesARun;
            }
            // A fish landed or lost before its time under a board was up leaves that board to the next fish.
            done += isPlaced && since >= Watch;
        }
        EXPECT_EQ(done, c.spots.size()) << c.fish << " was set down under every board";
    }
}

}  // namespace
}  // namespace tide
