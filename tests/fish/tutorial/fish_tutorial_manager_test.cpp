#include <gmock/gmock.h>

#include "fish/tutorial/fish_tutorial_manager.h"
#include "framework/app/fw_app_manager.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FishMessage = AppMobileTutorialFishMessage;

class FishTutorialManagerTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        tutorial = root().safeAddComponent<TutorialManager>();
        tutorial->setTutorialMode(true);
    }

    Ref<FishTutorialManager> loadLesson(ArcadeStageId stage, std::initializer_list<FishStageShadowId> classes) {
        auto manager = SceneObject::create("Stage")->addComponent<FishTutorialManager>();
        manager->setRandomSeed(3);
        manager->load(stage);
        EXPECT_TRUE(runUntil([&] { return !manager->isLoading(); }, 600)) << "the lesson's fish never loaded";
        manager->resetAppearShadowClass();
        for (const FishStageShadowId shadow : classes)
            manager->setAppearShadowClass(shadow);
        return manager;
    }

    Ref<TutorialManager> tutorial;
};

TEST_F(FishTutorialManagerTest, TheGreatFishLessonShowsOneShadowAtATimeAndTheOthersMore) {
    EXPECT_EQ(FishTutorialManager::appearLimit(TutorialPhase::Phase1), 10);
    EXPECT_EQ(FishTutorialManager::appearLimit(TutorialPhase::Phase2), 1);
    EXPECT_EQ(FishTutorialManager::appearLimit(TutorialPhase::Phase3), 10);

    tutorial->setTutorialStep(TutorialStep::Phase2_1_1_msg);
    auto manager = loadLesson(ArcadeStageId::tutorial2, {FishStageShadowId::GREAT});
    manager->startNormalFishTime();
    runSeconds(4);
    EXPECT_EQ(manager->getSwimFishes().size(), 1u);
}

TEST_F(FishTutorialManagerTest, TheLessonDecidesWhetherEveryHookedFishMayEscape) {
    auto manager = loadLesson(ArcadeStageId::tutorial1, {FishStageShadowId::NML});
    const struct {
        FishMessage::MsgType type;
        bool isNotEscape, isEscape;
    } cases[] = {{FishMessage::MsgType::FishNotEscape, true, false},
                 {FishMessage::MsgType::FishEscape, false, true},
                 {FishMessage::MsgType::FishDefault, false, false}};
    for (const auto& c : cases) {
        FishMessage::sendMsg_setup(c.type);
        EXPECT_EQ(manager->getTutorialFlg().isNotEscape(), c.isNotEscape) << static_cast<int>(c.type);
        EXPECT_EQ(manager->getTutorialFlg().isEscape(), c.isEscape) << static_cast<int>(c.type);
    }
}

TEST_F(FishTutorialManagerTest, ClassesAreTakenInTurnAndAClassWithoutALineOnlyMovesTheTurnOn) {
    tutorial->setTutorialStep(TutorialStep::Phase1_1_1_msg);
    // The first lesson's stage has no line of monsters.
    auto manager = loadLesson(ArcadeStageId::tutorial1, {FishStageShadowId::MONS, FishStageShadowId::NML});
    manager->startNormalFishTime();
    runFrames(1);
    const size_t afterFirst = manager->getSwimFishes().size();
    runFrames(1);
    EXPECT_EQ(manager->getSwimFishes().size(), afterFirst + 1) << "the second class brings a fish";
    const int turn = manager->getFishShadowIDIndex();
    manager->resetAppearShadowClass();
    EXPECT_EQ(manager->getFishShadowIDIndex(), turn);
}

// The lesson's great fish turns back from the edge of its water only while it swims on toward it, and from outside the
// water until it heads in, the short way round to the middle, a little each frame; well inside the water, or heading
// back in, its own swim is left alone.
TEST(LessonGreatFish, TurnsBackIntoTheOpenWaterOnlyWhileHeadingOut) {
    const Rect water = Rect::fromMinMax({-5, -5}, {5, 4});
    const struct {
        Vec2 at;
        float yaw, expected;
    } cases[] = {
        {{0, 0}, -90, 0},      // in the middle, heading for the coral
        {{-4.5f, 0}, -90, 2},  // by the left bank, heading out
        {{-4.5f, 0}, 90, 0},   // by the left bank, heading back in
        {{-4.5f, 0}, 0, 0},    // along the bank, no further out
        {{0, -4.8f}, 112, 2},  // along the foot, drifting down
        {{0, 3.5f}, 0, 2},     // under the counter, heading up
        {{0, -5.5f}, 90, 2},   // just swum in below the water, heading along it
        {{0, -5.5f}, 10, 0},   // just swum in, heading for the middle
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(std::abs(FishTutorialManager::calcTurnIntoWater(c.at, c.yaw, water, 2)), std::abs(c.expected))
            << c.at.x << " " << c.at.y << " heading " << c.yaw;
    EXPECT_LT(FishTutorialManager::calcTurnIntoWater({0, -4.8f}, 112, water, 2), 0) << "the short way round";
}

}  // namespace
}  // namespace tide
