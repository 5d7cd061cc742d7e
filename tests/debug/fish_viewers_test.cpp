/*
 * Drives the two fish viewers through pad input sent into a booted game and checks what they show
 * afterwards. A typical test opens a viewer by the fixture, sends presses or stick values, and
 * lets frames run until the viewer is choosing again and has a model. Loading is spread over
 * frames, so a model is fetched anew after a step. Reported problems gather in a shared list,
 * which Problems::take() hands over and empties. Net placement and the fixed height are tried
 * apart from the viewers, on scene objects made by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/tables/fish/fish_tables.h"
#include "debug/catch_fish_viewer_scene_controller.h"
#include "debug/fish_model_view_background_ui.h"
#include "debug/fish_model_viewer_scene_controller.h"
#include "debug/fix_height.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_animator.h"
#include "fish/model/fish_model_names.h"
#include "fish/units/catch_net_placement.h"
#include "fish_book/model/fish_mv_base.h"
#include "fish_book/model/view_box_model.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "messages/screens/director_params.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// A fish viewer, opened as `--screen` opens it.
class FishViewerTest : public GameTest {
protected:
    // Gives null only when the boot fails or the screen holds no such controller. A fish that has
    // not come within 600 frames does not make it null, so a caller that needs the model must
    // still check for it.
    template <class Controller>
    Ref<Controller> open(AppSceneDirectorType screen) {
        if (!bootInto(screen))
            return nullptr;
        const Ref<Controller> viewer = World::get().findComponent<Controller>();
        if (viewer)
            runUntil([&] { return viewer->isSelecting() && viewer->getFishModel(); }, 600);
        return viewer;
    }

    // The condition is tried before each frame and once more after the last, so one that already
    // holds costs no frame, and a count of 0 still tests it once.
    bool runUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition())
                return true;
            runFrames();
        }
        return condition();
    }

    /// Pressed and let go at once, as a quick press can.
    void press(PadControl control) {
        send(PadChange{0, control, 1});
        send(PadChange{0, control, 0});
        runFrames();
    }
};

TEST_F(FishViewerTest, FishNumberNIsTheNthRowAndItsMotionAndShadowAreFoundByTheirIds) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    const FishModelViewerModelLoader& loader = viewer->getModelLoader();
    // The rows must refer to the table's own storage, since the loop below compares the address of
    // a row with the pointer the loader gives, not just their contents.
    const auto rows = DataTableFish::getAllRecord();
    ASSERT_EQ(loader.getFishCount(), static_cast<int>(rows.size()));
    // The ids have gaps: counting on from the first id would miss rows.
    std::vector<uint32_t> ids;
    for (const DataRecordFish& row : rows)
        ids.push_back(rawId(row.id));
    const uint32_t first = std::ranges::min(ids);
    // Counts the ids that stepping on from the lowest would meet. With ids 10, 11 and 13 the
    // offsets are 0, 1 and 3, so two of three lie below the size. The unsigned difference cannot
    // wrap, because first is the minimum.
    const auto reached = std::ranges::count_if(ids, [&](uint32_t id) { return id - first < ids.size(); });
    // Guards the premise: if the table had no gaps, a loader that counted ids instead of rows
    // would pass the loop below as well.
    ASSERT_LT(reached, static_cast<std::ptrdiff_t>(ids.size()));
    for (int n = 0; n < loader.getFishCount(); ++n) {
        const DataRecordFish& row = rows[static_cast<size_t>(n)];
        EXPECT_EQ(loader.getFishRecord(n), &row) << n;
        ASSERT_TRUE(loader.getMotionRecord(n)) << row.label;
        EXPECT_EQ(loader.getMotionRecord(n)->id, row.motion_id) << row.label;
        ASSERT_TRUE(loader.getShadowRecord(n)) << row.label;
        EXPECT_EQ(loader.getShadowRecord(n)->id, row.shadow_id) << row.label;
    }
    // The valid numbers run from 0 to the count less one; just outside either end the loader gives
    // null.
    EXPECT_FALSE(loader.getFishRecord(-1));
    EXPECT_FALSE(loader.getFishRecord(loader.getFishCount()));
}

// By pad alone: each fish wears the clips of its own motion, and each animation of its clips plays as it is stepped
// to (a motion is shared by many fish, so its first fish stands for it).
TEST_F(FishViewerTest, EachFishPlaysEachClipOfItsOwnMotionAsThePadStepsToIt) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    const FishModelViewerModelLoader& loader = viewer->getModelLoader();
    // Looks up the fish and its animator at each call, because a step to another fish replaces the
    // model. Null stands for no fish, no animator or no clip.
    const auto playing = [&] {
        const Ref<FishMVBase> fish = viewer->getFishModel();
        const Ref<FishAnimator> animator = fish ? fish->getSceneObject()->getComponent<FishAnimator>() : nullptr;
        return animator ? animator->getFishAnimationClip() : nullptr;
    };
    std::set<std::string> motionsSeen;
    for (int n = 0; n < loader.getFishCount(); ++n) {
        // Fish 0 is there from the opening, so the first press comes at n = 1. This keeps n equal
        // to the viewer's own index.
        if (n > 0)
            press(PadControl::Right);
        ASSERT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getFishModel(); }, 600)) << n;
        const std::string motion = loader.getMotionRecord(n)->label;
        const Ref<FishAnimationClipList> clips = viewer->getFishModel()->getFishAnimationClipList();
        ASSERT_TRUE(clips) << loader.getFishRecord(n)->label;
        EXPECT_EQ(clips->getName(), toLowerAscii(motion)) << loader.getFishRecord(n)->label;
        // Fish that share a motion have only the name of their clip list checked after the first
        // of them. As they skip the presses, the animation index stays at 0 for the next new
        // motion.
        if (!motionsSeen.insert(motion).second)
            continue;
        int played = 0;
        // One press for each animation, starting from index 0: with three of them the index would
        // read 1, 2, 0. The last press therefore tests the wrap as well as the first animation.
        for (int step = 1; step <= FishViewerSceneControllerBase::ANIMATION_COUNT; ++step) {
            press(PadControl::South);
            runFrames(20);
            const auto type = static_cast<FishAnimationType>(viewer->getAnimeIndex());
            // A motion need not have a clip for each type. Missing ones are passed over here, and
            // the count of those played is held against the required number below.
            if (const Ref<FishAnimationClip> clip = (*clips)[type]) {
                EXPECT_EQ(playing(), clip) << motion << " " << enumName(type);
                ++played;
            }
        }
        EXPECT_EQ(viewer->getAnimeIndex(), 0) << "round to the first again";
        EXPECT_GE(played, static_cast<int>(FishModelNames::REQUIRED_CLIPS.size())) << motion;
    }
    EXPECT_TRUE(Problems::take().empty());
}

TEST_F(FishViewerTest, ThePadStepsToTheLastFishTurnsZoomsAndPutsItBack) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    press(PadControl::Select);
    const int last = viewer->getModelLoader().getFishCount() - 1;
    // The index moves within the frame of the press, while the model comes later, hence the wait
    // that follows. One press from fish 0 goes backwards round to the last.
    EXPECT_EQ(viewer->getModelIndex(), last);
    ASSERT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getControlledModel(); }, 600));
    const Ref<FwModelBase> model = viewer->getControlledModel();
    EXPECT_EQ(model, Ref<FwModelBase>(viewer->getViewModel())) << "the box is turned, with its fish";

    send(PadChange{0, PadControl::RightStickX, 1});
    send(PadChange{0, PadControl::LeftStickY, 1});
    runFrames(10);
    // A stick keeps its last value until another is sent. Both are centred and a frame is run
    // before the reset, or the model would go on turning and growing after it.
    send(PadChange{0, PadControl::RightStickX, 0});
    send(PadChange{0, PadControl::LeftStickY, 0});
    runFrames();
    EXPECT_NE(model->getSceneObject()->getLocalRotation(), NoRotation);
    EXPECT_GT(model->getSceneObject()->getLocalScale().x, 1.05f);
    press(PadControl::RightStickPress);
    // Compared exactly and without a further wait: the reset sets the values outright within the
    // one frame that the press runs.
    EXPECT_EQ(model->getSceneObject()->getLocalRotation(), NoRotation);
    EXPECT_EQ(model->getSceneObject()->getLocalScale(), Vec3(1));
}

// Made flat, a shadow seen as it is made is a speck: in both viewers it takes the fish's place and size, its back to
// the camera, and Y brings the fish back.
TEST_F(FishViewerTest, YShowsTheShadowWhereTheFishWasWithItsBackToTheCamera) {
    ASSERT_TRUE(open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer));
    for (const AppSceneDirectorType screen :
         {AppSceneDirectorType::FishModelViewer, AppSceneDirectorType::CatchFishViewer}) {
        if (screen == AppSceneDirectorType::CatchFishViewer)
            ASSERT_TRUE(changeScreen(AppCatchFishViewerSceneDirectorInitParam()));
        // Found by the base class, so that the same steps serve both viewers. It is looked up in
        // each round, since the change of screen brings another controller.
        const Ref<FishViewerSceneControllerBase> viewer = World::get().findComponent<FishViewerSceneControllerBase>();
        ASSERT_TRUE(viewer && runUntil([&] { return viewer->isSelecting() && viewer->getFishModel(); }, 600))
            << enumName(screen);
        const SceneObject& fish = *viewer->getFishModel()->getSceneObject();
        // Place and size are copied before the press, because the shadow then takes over from the
        // fish and the checks need the values as they were.
        const Vec3 place = fish.getPosition();
        const float size = fish.getLossyScale().x;
        press(PadControl::North);
        ASSERT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getControlledModel(); }, 600));
        ASSERT_EQ(viewer->getViewerMode(), FishViewerSceneControllerBase::ViewerMode::Shadow) << enumName(screen);
        const SceneObject& shadow = *viewer->getControlledModel()->getSceneObject();
        const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
        // The camera looks along its forward axis, so the negated axis points from the scene back
        // to it. A dot product of 1 with the shadow's up means that the two directions agree.
        const Vec3 towardsCamera = camera->getCameraRotation(true) * -AxisForward;
        EXPECT_NEAR(glm::dot(shadow.getRotation() * AxisUp, towardsCamera), 1, 1e-4f) << enumName(screen);
        EXPECT_LT(glm::distance(shadow.getPosition(), place), 1.5f) << enumName(screen);
        // The tolerance is a thousandth of the size itself: for a fish of scale 2 the shadow may
        // differ by 0.002.
        EXPECT_NEAR(shadow.getLossyScale().x, size, size * 1e-3f) << enumName(screen);
        runFrames(20);
        press(PadControl::North);
        EXPECT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getControlledModel(); }, 600));
        EXPECT_EQ(viewer->getViewerMode(), FishViewerSceneControllerBase::ViewerMode::Fish) << enumName(screen);
    }
    EXPECT_TRUE(Problems::take().empty());
}

// Held, a step comes at once, then after 0.2, 0.16, 0.128 ... seconds down to about a sixteenth of a second; the
// fish stepped to loads only once the steps have stopped for a quarter of a second.
TEST_F(FishViewerTest, AHeldStepSpeedsUpAndTheFishLoadsOnceItIsLetGo) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    runSeconds(0.5f);
    const int second = Time::targetFrameRate();
    send(PadChange{0, PadControl::Right, 1});
    bool loadedWhileHeld = false;
    for (int frame = 1; frame < second; ++frame) {
        runFrames();
        // Gathered over the frames, so a model seen in just one of them is remembered. The first
        // frame counts too: the old fish must be gone by its end.
        loadedWhileHeld |= static_cast<bool>(viewer->getFishModel());
    }
    send(PadChange{0, PadControl::Right, 0});
    // At once, then after 0.2, 0.16, 0.128, 0.102, 0.082 s and every 0.066 s, each to the next frame: nine or ten in
    // the second, where a steady quarter of a second would give five at the most.
    EXPECT_GE(viewer->getModelIndex(), 8);
    // The viewer opens on fish 0, so the index is the number of steps taken. The steps fall at
    // about 0, 0.2, 0.36, 0.49, 0.59, 0.67, 0.74, 0.80, 0.87 and 0.94 s, which makes ten; the
    // bounds allow for rounding to frames.
    EXPECT_LE(viewer->getModelIndex(), 12);
    EXPECT_FALSE(loadedWhileHeld) << "nothing loads while the steps come";
    const int chosen = viewer->getModelIndex();
    runSeconds(0.2f);
    EXPECT_FALSE(viewer->getFishModel()) << "a quarter of a second has not passed";
    ASSERT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getFishModel(); }, 600));
    // Letting go and loading must not move the choice, and the clips must belong to the fish
    // chosen, not to one passed on the way.
    EXPECT_EQ(viewer->getModelIndex(), chosen);
    EXPECT_EQ(viewer->getFishModel()->getFishAnimationClipList()->getName(),
              toLowerAscii(viewer->getModelLoader().getMotionRecord(chosen)->label));
}

TEST_F(FishViewerTest, ControlsThatNeedAModelAreRefusedWhileThereIsNone) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    // Empties the list of anything reported during the opening, so that the later take holds what
    // the refused controls reported.
    Problems::take();
    // A step lets the model go at once; the next loads a quarter of a second later.
    press(PadControl::Right);
    ASSERT_FALSE(viewer->getControlledModel());
    send(PadChange{0, PadControl::RightStickX, 1});
    send(PadChange{0, PadControl::LeftStickY, 1});
    runFrames();
    // Sent while both sticks are still pushed, so that turn, zoom and reset each arrive before the
    // next model has loaded.
    press(PadControl::RightStickPress);
    send(PadChange{0, PadControl::RightStickX, 0});
    send(PadChange{0, PadControl::LeftStickY, 0});
    const std::vector<std::string> problems = Problems::take();
    for (const char* control : {"turn", "zoom", "reset"}) {
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& p) { return p.ends_with(control); }))
            << control;
    }
    EXPECT_TRUE(runUntil([&] { return viewer->isSelecting() && viewer->getControlledModel(); }, 600))
        << "the next fish comes all the same";
    EXPECT_EQ(viewer->getModelIndex(), 1);
}

TEST_F(FishViewerTest, AModelThatDoesNotLoadLeavesTheViewerChoosing) {
    // The pack is known, but holds no model of that name.
    ASSERT_TRUE(runUntil([] { return DataTableFish::isLoaded(); }, 600));
    // A copy of its own, because the table that holds the label is removed two steps further on.
    std::string label = std::string(DataTableFish::getFirstRecord()->label);
    // Only the case changes: a label "abc" becomes "ABC", which no longer matches the name of the
    // model.
    std::ranges::transform(label, label.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    DataTableFish::slot().remove();
    // The label is spliced between two raw strings, which leaves a table of one row. This is done
    // before the boot, so the viewer starts on that row.
    DataTableFish::slot().initFromJson(R"({"records": [{"id": "kakr00", "label": ")" + label + R"("}]})");
    // The fixture's open() is not used, as it would spend its 600 frames waiting for a model that
    // does not come.
    ASSERT_TRUE(bootInto(AppSceneDirectorType::FishModelViewer));
    const Ref<FishModelViewerSceneController> viewer = World::get().findComponent<FishModelViewerSceneController>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(runUntil([&] { return viewer->isSelecting(); }, 600)) << "not waiting for ever";
    EXPECT_FALSE(viewer->getFishModel());
    const std::vector<std::string> problems = Problems::take();
    EXPECT_TRUE(std::ranges::any_of(problems, [](const std::string& p) { return p.find("no model") != p.npos; }));
}

TEST_F(FishViewerTest, TheBackgroundStepsThroughItsPicturesAndAnEmptyOneHidesIt) {
    const Ref<FishModelViewerSceneController> viewer =
        open<FishModelViewerSceneController>(AppSceneDirectorType::FishModelViewer);
    ASSERT_TRUE(viewer);
    const Ref<FishModelViewBackgroundUI> background = viewer->getBackgroundUI();
    ASSERT_TRUE(background);
    EXPECT_FALSE(background->isSceneObjectActive()) << "hidden at first";
    press(PadControl::LeftStickPress);
    EXPECT_EQ(background->getBackgroundIndex(), 1);
    EXPECT_TRUE(background->isSceneObjectActive()) << "the first press shows the second picture";
    // Entry 0 is the empty one, so choosing it switches the object off; entry 1 had switched it
    // on.
    background->changeBackground(0);
    EXPECT_FALSE(background->isSceneObjectActive()) << "the empty entry shows none";
    // The index stays at the 0 set just before; 99 is neither clamped to the last entry nor
    // wrapped.
    background->changeBackground(99);
    EXPECT_EQ(background->getBackgroundIndex(), 0) << "out of range is ignored";
}

TEST_F(FishViewerTest, TheBackKeyAndBReturnToTheDeveloperMenu) {
    const FwSceneDirectorType menu(AppSceneDirectorType::DeveloperMenu);
    ASSERT_TRUE(open<CatchFishViewerSceneController>(AppSceneDirectorType::CatchFishViewer));
    pressBack();
    // The change of screen takes a number of frames, so the current screen is read only after 120
    // of them.
    runFrames(120);
    EXPECT_EQ(root().getCurrentSceneDirectorType(), menu) << "back";
    ASSERT_TRUE(changeScreen(AppFishModelViewerSceneDirectorInitParam()));
    press(PadControl::East);
    runFrames(120);
    EXPECT_EQ(root().getCurrentSceneDirectorType(), menu) << "B";
    EXPECT_TRUE(Problems::take().empty());
}

TEST_F(FishViewerTest, TheCatchViewerLaysTheFishInItsNetAsAPlayDoes) {
    const Ref<CatchFishViewerSceneController> viewer =
        open<CatchFishViewerSceneController>(AppSceneDirectorType::CatchFishViewer);
    ASSERT_TRUE(viewer);
    const Ref<SceneObject> net = viewer->getNetPosObj();
    ASSERT_TRUE(net);
    const Ref<FishMVBase> fish = viewer->getFishModel();
    ASSERT_TRUE(fish);
    // The net stands before the camera, facing it, as the play's does; the fish lies on its point.
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(net->getRotation(), camera->getCameraRotation(true))), 1, 1e-4f);
    EXPECT_LT(glm::distance(fish->getSceneObject()->getPosition(), net->getPosition()), 1.5f);
    EXPECT_GT(fish->getSceneObject()->getLocalScale().x, 1) << "at the size of the play's landed fish";
}

TEST(CatchNetPlacement, TurnsMovesAndScalesByTheNetAndTheFishsStorage) {
    const Ref<SceneObject> net = SceneObject::create("Net");
    net->setPosition({1, -10, 2});
    net->setRotation(fromEuler(90, 0, 0));
    net->setLocalScale(Vec3(2));
    DataRecordFish row;
    row.strage_pos_x = 1000;  // a tenth of the model's scale
    row.strage_rot_y = 90;
    const FishParameter parameter(row);

    // The stored 1000 is a tenth, and a tenth of 10 is 1, taken along the net's negative x. The
    // turn about x leaves that offset alone, so the fish lies at (0, -10, 2). The net's scale of 2
    // doubles the size, 3 to 6, but not the offset.
    const CatchNetPlacement flat = calcCatchNetPlacement(&parameter, 10, 3, false, Vec3(0), net.get());
    EXPECT_NEAR(glm::distance(flat.position, net->getPosition() + fromEuler(90, 0, 0) * Vec3(-1, 0, 0)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(flat.scale, 6);
    const CatchNetPlacement turned = calcCatchNetPlacement(&parameter, 10, 3, true, Vec3(0), net.get());
    EXPECT_NEAR(std::abs(glm::dot(turned.rotation, flat.rotation * angleAxis(180, AxisUp))), 1, 1e-4f)
        << "a half turn more, about the fish's own up";

    // With neither a parameter nor a net, the given offset is the whole position, nothing is
    // turned, and the scale of 3 stays as passed.
    const CatchNetPlacement bare = calcCatchNetPlacement(nullptr, 10, 3, false, Vec3(0.5f, 0, 0), nullptr);
    EXPECT_EQ(bare.position, Vec3(0.5f, 0, 0));
    EXPECT_EQ(bare.rotation, NoRotation);
    EXPECT_FLOAT_EQ(bare.scale, 3);
    // This test has no fixture, so it removes the object it made.
    net->destroy();
}

TEST_F(FishViewerTest, AFixedHeightFollowsItsParentOverTheWaterButNotUpAndDown) {
    ASSERT_TRUE(bootInto());
    const Ref<SceneObject> parent = SceneObject::create("Model");
    parent->setPosition({1, 2, 3});
    // The height is a world height, not an offset: with the parent at 2 the mark stands at -5, not
    // at -3.
    const Ref<FixHeight> mark = FixHeight::create(parent, -5);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->object().getParent(), parent);
    EXPECT_EQ(mark->object().getPosition(), Vec3(1, -5, 3)) << "at once";
    runFrames(2);
    parent->setPosition({4, 9, -6});
    runFrames();
    EXPECT_EQ(mark->object().getPosition(), Vec3(4, -5, -6)) << "at each late update";
    // Takes effect in the call itself, with no frame run before the check.
    mark->setHeight(7);
    EXPECT_EQ(mark->object().getPosition(), Vec3(4, 7, -6));
    parent->destroy();
}

}  // namespace
}  // namespace tide
