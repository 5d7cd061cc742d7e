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

}  // namespace
}  // namespace tide
