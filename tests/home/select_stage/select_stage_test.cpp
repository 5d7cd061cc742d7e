#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <utility>

#include "data/catalogue.h"
#include "data/particles/particle_acc.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_system_mask_ui.h"
#include "home/select_stage/home_select_stage_panel_ui.h"
#include "home/select_stage/home_select_stage_panels_ui.h"
#include "home/select_stage/home_select_stage_stage_button_ui.h"
#include "home/select_stage/home_select_stage_ui.h"
#include "home/select_stage/select_stage_rules.h"
#include "home/select_stage/world_model.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"
#include "ui/loading/loading_mission_list.h"
#include "ui/loading/loading_screens.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {
namespace {

TEST(SelectStageCarousel, WrapsIndicesBothWaysAndCentresTheAskedStage) {
    const struct {
        int first, add, expected;
    } wraps[] = {{0, 0, 0}, {4, 1, 5}, {6, 1, 0}, {0, -1, 6}, {2, -9, 0}, {1, -15, 0}, {5, 16, 0}};
    for (const auto& c : wraps)
        EXPECT_EQ(carousel::wrapIndex(c.first, c.add), c.expected) << c.first << " + " << c.add;
    // Panel 3 is the centre: the first index that centres a stage puts it there, for every stage.
    for (int stage = 0; stage < carousel::StageCount; ++stage)
        EXPECT_EQ(carousel::centerIndex(carousel::firstIndexCentering(stage)), stage) << stage;
    EXPECT_EQ(carousel::firstIndexCentering(0), 4);
}

TEST(SelectStageCarousel, PullsTheContentBackByWholeStepsAndMovesTheDragWithIt) {
    const struct {
        float y;
        int steps;
        float restY;
    } cases[] = {{0, 0, 0}, {64, 0, 64}, {65, 1, 65 - 107}, {-65, -1, -65 + 107}, {330, 3, 330 - 321}, {-400, -4, 28}};
    for (const auto& c : cases) {
        float y = c.y;
        float dragStart = 500;
        EXPECT_EQ(carousel::wrap(y, dragStart), c.steps) << c.y;
        EXPECT_FLOAT_EQ(y, c.restY) << c.y;
        // The finger's start moves with the content, so that a drag goes on without a jump.
        EXPECT_FLOAT_EQ(dragStart - 500, y - c.y) << c.y;
    }
}

TEST(SelectStageCarousel, SizesAPanelByItsHeightAndHoldsAtTheEnds) {
    const carousel::PanelSizeParam centre = carousel::panelSizeAt(-333);
    EXPECT_EQ(centre._imageSize, Vec2(551, 123));
    const carousel::PanelSizeParam between = carousel::panelSizeAt(-278);  // halfway from row 2 to the centre
    EXPECT_FLOAT_EQ(between._imageSize.x, (470 + 551) / 2.f);
    EXPECT_FLOAT_EQ(between._scale.x, 1);
    const carousel::PanelSizeParam nearTop = carousel::panelSizeAt(-58);  // halfway from row 0 to row 1
    EXPECT_FLOAT_EQ(nearTop._scale.x, 0.85f);
    EXPECT_FLOAT_EQ(nearTop._imagePos.x, (103 + 38) / 2.f);
    for (const float beyond : {100.f, -3.f})
        EXPECT_EQ(carousel::panelSizeAt(beyond)._imagePos, Vec3(103, -53, 0)) << beyond;
    EXPECT_EQ(carousel::panelSizeAt(-1000)._imagePos, Vec3(103, 53, 0));
    EXPECT_EQ(carousel::defaultPanelPos(6), Vec3(364, -663, 0));
}

TEST(SelectStageStartType, TheTreasureOpeningWinsAndNewStagesWaitWhileTheTreasureIsOpen) {
    using Type = SelectStageStartType;
    const struct {
        bool newStages, treasureEnable, treasureShown;
        Type expected;
    } cases[] = {{false, false, true, Type::NormalIn},
                 {true, false, true, Type::UnlockNewStageIn},
                 {true, true, true, Type::NormalIn},
                 {true, true, false, Type::UnlockTreasureIn},
                 {false, true, false, Type::UnlockTreasureIn}};
    for (const auto& c : cases)
        EXPECT_EQ(chooseStartType(c.newStages, c.treasureEnable, c.treasureShown), c.expected)
            << c.newStages << c.treasureEnable << c.treasureShown;
}

TEST(WorldGlobe, TurnsEachPlaceToFaceTheCameraWithAnEasedTurn) {
    for (const Vec3 place :
         {Vec3(0.4f, 0.1f, 0.2f), Vec3(-0.3f, -0.2f, -0.3f), Vec3(0, 0.2f, -0.4f), Vec3(0.44f, 0, 0)}) {
        const Vec3 turned = rotationFacing(place) * place;
        EXPECT_NEAR(turned.x, 0, 1e-4f) << place.x << " " << place.y << " " << place.z;
        EXPECT_NEAR(turned.y, 0, 1e-4f);
        EXPECT_NEAR(turned.z, glm::length(place), 1e-4f);
    }
    EXPECT_FLOAT_EQ(turnEase(0, 1), 0);
    EXPECT_FLOAT_EQ(turnEase(1, 1), 1);
    EXPECT_FLOAT_EQ(turnEase(2, 1), 1);
    EXPECT_NEAR(turnEase(0.5f, 1), 1 - 1 / 32.f, 1e-6f);
    // A taller screen widens the view so that the globe keeps its size between the carousel and the button.
    EXPECT_FLOAT_EQ(fieldOfViewFor(1280, 720), 10);
    EXPECT_FLOAT_EQ(fieldOfViewFor(2100, 900), 10);
    EXPECT_NEAR(std::tan(glm::radians(fieldOfViewFor(1600, 1200) / 2)), std::tan(glm::radians(5.f)) * 4 / 3, 1e-5f);
}

/// The stage selection, reached as a player reaches it after a play of the first stage.
// The stage card ranks the best score kept for a stage, which starts at 0 and is never lowered. A stage whose plays
// all came home behind keeps 0, and ranks D as those plays did; a single medal won ranks C.
TEST(StageCardRank, ABestScoreOfNothingWonRanksAsAPlayThatCameHomeBehind) {
    DataTableCatalogue::loadNow();
    using Rank = IngameResultData::Rank;
    for (const ArcadeStageId stage : {ArcadeStageId::Sango, ArcadeStageId::Bluehole, ArcadeStageId::Ruins,
                                      ArcadeStageId::Ship, ArcadeStageId::DeepSea, ArcadeStageId::Rock}) {
        EXPECT_EQ(IngameResultData::GetScoreRank(stage, -18), Rank::DRank) << rawId(stage);
        EXPECT_EQ(IngameResultData::GetScoreRank(stage, 0), Rank::DRank) << rawId(stage);
        EXPECT_EQ(IngameResultData::GetScoreRank(stage, 1), Rank::CRank) << rawId(stage);
    }
}

// A play cut off by closing the game counts as played, but no play has ended with a score: the stage card shows none,
// after later starts too, until a play comes to its end and is scored.
TEST(StageCardBestScore, ComesFromAPlayThatEndedAndNotFromOneCutOff) {
    drive::Driver driver;
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    const auto card = [] {
        const auto buttons = World::get().findComponents<HomeSelectStageStageButtonUI>(true);
        return buttons.empty() ? nullptr : buttons.back();
    };
    const std::vector<std::string> home = {"until screen Home 1200", "until button StageButton", "wait 60"};
    ASSERT_TRUE(
        runLines(driver, {"until screen FishingArcade", "wait 600", "relaunch", "until button Start", "tap Start",
                          "until button Agree 600", "tap Agree", "until button Button2 600", "tap Button2"}));
    ASSERT_TRUE(runLines(driver, home));
    ASSERT_TRUE(runLines(driver, {"relaunch", "until button Start", "tap Start"}));
    ASSERT_TRUE(runLines(driver, home));
    ASSERT_TRUE(card());
    ASSERT_EQ(card()->getStageInfo().arcadeStage, ArcadeStageId::Sango);
    EXPECT_GT(card()->getStageInfo().playCount, 0);
    using Words = HomeSelectStageStageButtonUI::TextType;
    const std::string noScore = localText(TextGameMobile::Mobile_SelectStage_StageButton_NoScore);
    EXPECT_EQ(card()->getText(Words::HighScore), noScore);

    ASSERT_TRUE(runLines(
        driver, {"autoplay until result 30000", "until screen Home 3000", "until button StageButton", "wait 60"}));
    ASSERT_TRUE(card());
    const int64_t best = AppSaveDataManager::getAppSaveData()->getRankingData()->GetHighScore(ArcadeStageId::Sango);
    EXPECT_EQ(card()->getText(Words::HighScore), HomeUIUtility::getCommaText(best));
    EXPECT_NE(card()->getText(Words::HighScore), noScore);
}

class SelectStageScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(
            _driver, {"autoplay until result 20000", "until screen Home 3000", "until button StageButton", "wait 60"}));
        findParts();
        ASSERT_TRUE(_screen->isStay());
    }

    /// The newest of each part, hidden or not.
    void findParts() {
        const auto newest = [](auto found) { return found.empty() ? nullptr : found.back(); };
        _screen = newest(World::get().findComponents<HomeSelectStageUI>(true));
        _panels = newest(World::get().findComponents<HomeSelectStagePanelsUI>(true));
        _globe = newest(World::get().findComponents<WorldModel>(true));
        _button = newest(World::get().findComponents<HomeSelectStageStageButtonUI>(true));
        ASSERT_TRUE(_screen && _panels && _globe && _button);
    }

    /// The carousel, the globe and the stage button all show the same stage.
    testing::AssertionResult agreeOn(int selectIndex) const {
        if (_panels->getSelectIndex() != selectIndex)
            return testing::AssertionFailure() << "the carousel centres " << _panels->getSelectIndex();
        if (_globe->getStageIndex() != selectIndex)
            return testing::AssertionFailure() << "the globe turns to " << _globe->getStageIndex();
        if (_button->getStageInfo().machineIndex != selectIndex)
            return testing::AssertionFailure() << "the button shows " << _button->getStageInfo().machineIndex;
        return testing::AssertionSuccess();
    }

    drive::Driver _driver;
    Ref<HomeSelectStageUI> _screen;
    Ref<HomeSelectStagePanelsUI> _panels;
    Ref<WorldModel> _globe;
    Ref<HomeSelectStageStageButtonUI> _button;
};

TEST_F(SelectStageScreen, DragsAndArrowsTurnTheGlobeAndTheButtonToTheCentredStage) {
    ASSERT_TRUE(agreeOn(0));
    // The pin in the middle of the screen takes a tap: the globe shrinks and grows back.
    ASSERT_TRUE(runLines(_driver, {"tap 640 360", "wait 3"}));
    EXPECT_LT(_globe->getLocalScale().x, 0.95f);
    ASSERT_TRUE(runLines(_driver, {"wait 30"}));
    EXPECT_FLOAT_EQ(_globe->getLocalScale().x, 1);
    EXPECT_TRUE(agreeOn(0)) << "a pin turns nothing";
    // A drag upwards brings the next stages into the centre, and settles on one.
    ASSERT_TRUE(runLines(_driver, {"down 1113 400", "move 1113 390", "move 1113 375", "move 1113 360", "move 1113 350",
                                   "wait 10", "up", "wait 90"}));
    const int dragged = _panels->getSelectIndex();
    EXPECT_GT(dragged, 0);
    EXPECT_LT(dragged, 5);
    EXPECT_TRUE(_panels->isStay());
    EXPECT_TRUE(agreeOn(dragged));
    EXPECT_FALSE(_globe->isMoving()) << "a turn takes a second";
    // The arrows step by one either way.
    ASSERT_TRUE(runLines(_driver, {"tap Down", "wait 40"}));
    EXPECT_TRUE(agreeOn(dragged - 1));
    ASSERT_TRUE(runLines(_driver, {"tap Up", "wait 40", "tap Up", "wait 40"}));
    EXPECT_TRUE(agreeOn(dragged + 1));
    EXPECT_TRUE(runLines(_driver, {"expect problems == 0"}));
}

// The treasure stage's bubble counts the stamps still to go beside its plaque; the padlock that stands out past the
// plaque's end reads whole beside it.
TEST_F(SelectStageScreen, TheStampsToGoLeaveThePadlockClear) {
    ASSERT_TRUE(runLines(_driver, {"until button Press 300", "wait 30"}));
    int bubbles = 0;
    for (const Ref<HomeSelectStagePanelUI>& panel : World::get().findComponents<HomeSelectStagePanelUI>(false)) {
        const Ref<SceneObject> bubble = panel->getSceneObject()->find("Plaque/Bubble"),
                               lock = panel->getSceneObject()->find("Plaque/Mark");
        if (!bubble || !lock || !bubble->isActiveInHierarchy() || !lock->isActiveInHierarchy())
            continue;
        ++bubbles;
        const Rect words = screenPlaceOf(*bubble), padlock = screenPlaceOf(*lock);
        EXPECT_LE(words.max().x, padlock.x)
            << "the bubble ends at " << words.max().x << ", the padlock from " << padlock.x;
    }
    EXPECT_GT(bubbles, 0);
}

TEST_F(SelectStageScreen, TheTreasurePanelBeforeTheTutorialIsOverLeavesTheScreenUsable) {
    AppSaveDataManager::getAppGameOpenData()->SetIsTutorialEnd(false);
    // Down from the first stage wraps round to the treasure stage, and Up back again.
    ASSERT_TRUE(runLines(_driver, {"tap Down", "wait 60"}));
    EXPECT_TRUE(agreeOn(6));
    EXPECT_TRUE(_screen->isStay()) << "the stamp card cannot open, and the screen stays";
    EXPECT_TRUE(runLines(_driver, {"tap Plaque3", "wait 20", "tap Up", "wait 60", "until button StageButton 10"}));
    EXPECT_TRUE(agreeOn(0));
    // The lessons lift the button above their dimming, and it comes back to its place.
    using Lift = AppMobileTutorialCanvasCtrlMessage;
    const Ref<SceneObject> parent = _button->object().getParent();
    const int index = _button->object().getHierarchyIndex();
    Lift::sendMsg_setTutorialCanvas(Lift::PrefabType::StageButton);
    EXPECT_NE(_button->object().getParent(), parent);
    Lift::sendMsg_setRevertCanvas(Lift::PrefabType::StageButton);
    Lift::sendMsg_setRevertCanvas(Lift::PrefabType::StageButton);
    EXPECT_EQ(_button->object().getParent(), parent);
    EXPECT_EQ(_button->object().getHierarchyIndex(), index);
}

TEST_F(SelectStageScreen, ASecondTapOnTheCentrePanelStartsItsPlayAndASideTapCentresItsPanel) {
    ASSERT_TRUE(runLines(_driver, {"tap Plaque4", "wait 60"}));
    EXPECT_TRUE(agreeOn(1));
    // A locked stage says what opens it, and a press on it starts nothing.
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"Raise Coral Garden to level 3\"", "tap StageButton", "wait 30",
                                   "expect screen == Home"}));
    ASSERT_TRUE(runLines(_driver, {"tap Down", "wait 60", "tap Plaque3", "wait 10"}));
    EXPECT_EQ(_driver.run("state")["screen"].asString(), "Home") << "one tap only arms the double tap";
    EXPECT_TRUE(runLines(_driver, {"tap Plaque3", "until screen FishingArcade 600", "expect stage == Sango"}));
}

// A tapped plaque slides to the centre and its neighbour slides in under the finger. A second quick tap at the same
// place, while the list still slides, is one more on the stage tapped: it stays centred, and the tap counts as the
// first of the two on the centre that start its play. Once the list stands, that place is the neighbour's again.
TEST_F(SelectStageScreen, AQuickSecondTapOnASlidingPlaqueIsForTheStageTappedNotItsNeighbour) {
    // The plaques below and above the centre, and where the two taps leave the centre, counted from where it was.
    const struct {
        const char* at;
        int framesBetween, steps;
    } taps[] = {{"1113 404", 2, 1}, {"1113 404", 12, 1}, {"1113 404", 60, 2}, {"1113 274", 8, -1}};
    int centred = 0;
    for (const auto& c : taps) {
        ASSERT_TRUE(runLines(_driver, {"tap " + std::string(c.at), "wait " + std::to_string(c.framesBetween),
                                       "tap " + std::string(c.at), "wait 60"}));
        centred += c.steps;
        EXPECT_TRUE(agreeOn(centred)) << "tapped again at " << c.at << " after " << c.framesBetween << " frames";
    }
    // Back to the first stage, the one that can be played, by two quick taps above it.
    ASSERT_TRUE(runLines(
        _driver, {"tap Down", "wait 40", "tap Down", "wait 40", "tap Plaque2", "wait 6", "tap 1113 274", "wait 15"}));
    ASSERT_TRUE(agreeOn(0));
    EXPECT_TRUE(runLines(_driver, {"tap Plaque3", "until screen FishingArcade 600", "expect stage == Sango"}))
        << "the kept tap and one more on the centre start the play";
}

// The plaques away from the centre are drawn nearer to it than their slots. Each answers a tap where the player sees
// it, high or low on the picture, and turns its own stage to the centre, not a neighbour's.
TEST_F(SelectStageScreen, EverySidePlaqueAnswersATapWhereItIsDrawn) {
    // Before the lessons are over the treasure stage's card stays shut, so every stage can be tapped to the centre.
    AppSaveDataManager::getAppGameOpenData()->SetIsTutorialEnd(false);
    constexpr float ScreenHeight = 720;  // the driver's window; taps count from its top
    const auto sidePlaques = [] {
        // Top to bottom on the screen, the centre one left out.
        std::vector<std::pair<float, Ref<HomeSelectStagePanelUI>>> found;
        for (const Ref<HomeSelectStagePanelUI>& panel : World::get().findComponents<HomeSelectStagePanelUI>(false)) {
            if (panel->getPanelType() != HomeSelectStagePanelUI::PanelType::Select)
                found.emplace_back(screenPlaceOf(*panel->getSceneObject()->find("Plaque")).center().y, panel);
        }
        std::ranges::sort(found, std::greater{}, &std::pair<float, Ref<HomeSelectStagePanelUI>>::first);
        return found;
    };
    ASSERT_EQ(sidePlaques().size(), 6u);
    const struct {
        size_t fromTop;
        float height;  // up the drawn picture, from its foot
    } taps[] = {{5, 0.8f}, {5, 0.5f}, {5, 0.2f}, {0, 0.8f}, {0, 0.2f}, {4, 0.8f}, {1, 0.2f}, {2, 0.5f}};
    for (const auto& c : taps) {
        const Ref<HomeSelectStagePanelUI> panel = sidePlaques()[c.fromTop].second;
        const Vec2 at = screenPointOf(*panel->getSceneObject()->find("Plaque"), Vec2(0.5f, c.height));
        const int stage = panel->getInfo()->machineIndex;
        ASSERT_TRUE(runLines(_driver, {fmt::format("tap {:.0f} {:.0f}", at.x, ScreenHeight - at.y), "wait 60"}));
        EXPECT_TRUE(agreeOn(stage)) << "plaque " << c.fromTop << " from the top, tapped " << c.height << " up";
    }
}

/// The twinkles' one particle system, while their play lasts.
Ref<ParticleSystem> twinkles(uint32_t handle) {
    const Ref<FwParticle> play = ParticleAcc::getParticle(handle);
    const auto systems =
        play ? play->object().getComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
    return systems.size() == 1 ? systems[0] : nullptr;
}

TEST_F(SelectStageScreen, TheStarsTwinkleOnceFromTheGlobesStartAndAStopLetsThemFadeAndForgetsThem) {
    const auto controllers = World::get().findComponents<WorldModelController>(true);
    ASSERT_EQ(controllers.size(), 1u);
    const Ref<WorldModelController> globe = controllers[0];
    const uint32_t started = globe->getParticleHandle();
    ASSERT_NE(started, ParticleAcc::InvalidHandle);
    ASSERT_TRUE(twinkles(started));
    EXPECT_GT(twinkles(started)->getParticleCount(), 0);
    // Asked again while they twinkle, the globe keeps its one play.
    globe->playWorldModelParticle();
    EXPECT_EQ(globe->getParticleHandle(), started);
    EXPECT_EQ(ParticleAcc::getParticleID2HandleID(ParticleId::WorldMap, 1), started);
    EXPECT_EQ(ParticleAcc::getParticleID2HandleID(ParticleId::WorldMap, 2), ParticleAcc::InvalidHandle);

    // Stopped, the handle is forgotten at once but the stars out fade where they are, then the play ends.
    globe->stopWorldModelParticle();
    EXPECT_EQ(globe->getParticleHandle(), ParticleAcc::InvalidHandle);
    ASSERT_TRUE(runLines(_driver, {"wait 2"}));
    ASSERT_FALSE(ParticleAcc::isParticleEnd(started)) << "cleared rather than left to fade";
    EXPECT_GT(twinkles(started)->getParticleCount(), 0);
    ASSERT_TRUE(runLines(_driver, {"wait 240"}));
    EXPECT_TRUE(ParticleAcc::isParticleEnd(started));
    // A play after the stop starts afresh.
    globe->playWorldModelParticle();
    EXPECT_NE(globe->getParticleHandle(), ParticleAcc::InvalidHandle);
    EXPECT_FALSE(ParticleAcc::isParticleEnd(globe->getParticleHandle()));
    // A chosen stage takes the camera down past them: no more are born.
    const uint32_t again = globe->getParticleHandle();
    ASSERT_TRUE(runLines(_driver, {"wait 30", "tap StageButton", "wait 2"}));
    EXPECT_EQ(globe->getParticleHandle(), ParticleAcc::InvalidHandle);
    EXPECT_FALSE(ParticleAcc::isParticleEnd(again));
    EXPECT_TRUE(runLines(_driver, {"expect problems == 0"}));
}

TEST_F(SelectStageScreen, TheTwinklesAreDrawnEachFrameOverTheKeptPictureOfTheRestingGlobe) {
    const auto controllers = World::get().findComponents<WorldModelController>(true);
    ASSERT_EQ(controllers.size(), 1u);
    const Ref<ParticleSystem> stars = twinkles(controllers[0]->getParticleHandle());
    ASSERT_TRUE(stars);
    const std::string& name = stars->object().getObjectName();
    _driver.session().engine().setRendering(true);
    Graphics::countPixels(true);
    ASSERT_TRUE(runLines(_driver, {"wait 5"}));
    // Stars are born and fade every frame, and still the sky, the globe and its pins are not drawn again.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        EXPECT_EQ(Graphics::statistics().keptPicturesShown, 1) << "frame " << frame;
        const auto& areas = Graphics::drawnAreas();
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const Graphics::DrawnArea& area) { return area.object == name; }))
            << "frame " << frame << ": no twinkle drawn";
    }
    Graphics::countPixels(false);
}

// The camera's flight down to the globe whitens the screen, from its call on, over a quarter of a second; the stage's
// loading card takes over from the white, and the camera stays down, never back in sight, until the card covers it.
// The window can be given another shape while the harbour is up: the globe is fitted to it again, keeping its size on
// the canvas between the stage card and the list, as it has when the game starts at that shape.
TEST_F(SelectStageScreen, TheGlobeKeepsItsSizeOnTheCanvasAsTheWindowChangesShape) {
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Main);
    ASSERT_TRUE(camera && camera->getCamera());
    // A length of the world at the globe, in canvas units: the canvas shows at least 1600 x 900.
    const auto unitOnCanvas = [&] {
        const Camera& view = *camera->getCamera();
        const float pixels = view.worldToScreenPoint(Vec3(0, 1, 0)).y - view.worldToScreenPoint(Vec3(0)).y;
        const float canvasHeight = std::max(900.f, 1600.f * float(Screen::height()) / float(Screen::width()));
        return pixels * canvasHeight / float(Screen::height());
    };
    const float atStart = unitOnCanvas();
    ASSERT_GT(atStart, 0);
    for (const auto& [width, height] : {std::pair{960, 720}, {1024, 640}, {1680, 720}, {1280, 720}}) {
        _driver.session().platform().window().resize(width, height);
        ASSERT_TRUE(runLines(_driver, {"wait 2"}));
        EXPECT_NEAR(unitOnCanvas(), atStart, atStart * 0.01f) << width << "x" << height;
    }
}

TEST_F(SelectStageScreen, TheFlightToAStageFadesToWhiteBeforeTheLoadingCard) {
    const auto maskLayers = World::get().findComponents<FwSystemMaskUI>(true);
    ASSERT_EQ(maskLayers.size(), 1u);
    const Ref<FwSystemMaskUI> masks = maskLayers[0];
    const Ref<SceneObject> white = masks->getSceneObject()->find("White");
    ASSERT_TRUE(white && white->getComponent<CanvasGroup>());
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Main);
    ASSERT_TRUE(camera);
    const auto cardCover = [] {
        const auto cards = World::get().findComponents<MobileLoadingCUI>(false);
        if (cards.empty() || !cards[0]->getSceneObject()->isActiveInHierarchy())
            return 0.f;
        const Ref<CanvasGroup> group = cards[0]->getSceneObject()->getComponent<CanvasGroup>();
        return group ? group->alpha : 1.f;
    };

    ASSERT_TRUE(runLines(_driver, {"tap StageButton"}));
    float nearest = camera->getSceneObject()->getPosition().z;
    float whiteness = 0;
    float whitening = 0;  // Seconds from the first touch of white until the screen is all white.
    bool covered = false;
    for (int frame = 0; frame < 300 && !covered; ++frame) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        const float cover = cardCover();
        if ((covered = cover >= 0.99f))
            break;
        const float whiteNow = white->isActiveInHierarchy() ? white->getComponent<CanvasGroup>()->alpha : 0;
        EXPECT_GE(whiteNow, whiteness) << "frame " << frame << ": the white only grows";
        EXPECT_TRUE(cover == 0 || whiteness >= 0.99f) << "frame " << frame << ": the card comes over the white";
        if (whiteNow > 0 && whiteness < 0.99f)
            whitening += FwGameTime::getUnscaledDeltaTime();
        whiteness = std::max(whiteness, whiteNow);
        const float z = camera->getSceneObject()->getPosition().z;
        nearest = std::min(nearest, z);
        EXPECT_FALSE(z > nearest + 1) << "frame " << frame << ": the camera goes back in sight, under a card of "
                                      << cover;
    }
    ASSERT_TRUE(covered) << "the loading card came up";
    EXPECT_LT(nearest, 2.f) << "the flight went down to the globe";
    EXPECT_NEAR(whitening, 0.25f, 0.07f) << "the white fades in over a quarter of a second";
}

// The stage's loading card holds its missions long enough to be read once they have all come in, however soon the
// play behind it is ready; a tap once they stand lets the card go as soon as the play is.
TEST_F(SelectStageScreen, TheLoadingCardHoldsItsMissionsToBeReadUnlessATapLetsItGo) {
    // Seconds that the missions stand, all in, before the card has gone: left alone, and tapped at once.
    std::array<float, 2> standing{};
    for (const bool isTapped : {false, true}) {
        SCOPED_TRACE(isTapped ? "tapped" : "left alone");
        if (isTapped)
            ASSERT_TRUE(runLines(_driver, {"until screen Home 20000", "until button StageButton 3000", "wait 60"}));
        ASSERT_TRUE(runLines(_driver, {"tap StageButton"}));
        const auto list = [] {
            const auto found = World::get().findComponents<MobileLoadingCMissionListUI>(true);
            return found.empty() ? nullptr : found.back();
        };
        bool isComing = false;
        for (int frame = 0; frame < 600 && !(isComing && list()->isStay()); ++frame) {
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
            isComing = isComing || (list() && list()->isSceneObjectActive() && !list()->isStay());
        }
        ASSERT_TRUE(isComing && list()->isStay()) << "the missions came in";
        if (isTapped)
            ASSERT_TRUE(runLines(_driver, {"tap 640 360"}));
        float& seconds = standing[isTapped];
        while (showsExactly(_driver, "Land the big one!") && seconds < 10) {
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
            seconds += FwGameTime::getUnscaledDeltaTime();
        }
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000"}));
    }
    EXPECT_GE(standing[0], 3.5f) << "left alone, the missions stand some three seconds to be read";
    EXPECT_LE(standing[1], standing[0] - 1) << "a tap lets the card go sooner";
}

// A tap made while the card's missions are still coming in is not lost: it lets the card go once they stand, as one
// made then would.
TEST_F(SelectStageScreen, ATapWhileTheMissionsComeInLetsTheCardGoOnceTheyStand) {
    ASSERT_TRUE(runLines(_driver, {"tap StageButton"}));
    const auto list = [] {
        const auto found = World::get().findComponents<MobileLoadingCMissionListUI>(true);
        return found.empty() ? nullptr : found.back();
    };
    bool isComing = false;
    for (int frame = 0; frame < 600 && !isComing; ++frame) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        isComing = list() && list()->isSceneObjectActive() && !list()->isStay();
    }
    ASSERT_TRUE(isComing) << "the missions come in";
    ASSERT_TRUE(runLines(_driver, {"tap 640 360"}));
    for (int frame = 0; frame < 300 && !list()->isStay(); ++frame)
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    ASSERT_TRUE(list()->isStay()) << "the missions stand";
    float seconds = 0;
    while (showsExactly(_driver, "Land the big one!") && seconds < 10) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        seconds += FwGameTime::getUnscaledDeltaTime();
    }
    EXPECT_LE(seconds, 2.5f) << "the tap let the card go, not the three seconds to read it";
    EXPECT_TRUE(runLines(_driver, {"until screen FishingArcade 600"}));
}

// A quick click, down and up between two frames as a mouse gives it, lets the card go as a tap does, and the card
// answers it at once: the missions leave, and "Now loading…" alone stays until the play behind is ready. So it does
// once the hold has run out by itself and the play is still loading.
TEST_F(SelectStageScreen, AQuickClickOnTheLoadingCardSendsItsMissionsAwayAtOnce) {
    const auto list = [] {
        const auto found = World::get().findComponents<MobileLoadingCMissionListUI>(true);
        return found.empty() ? nullptr : found.back();
    };
    const auto card = [] {
        const auto found = World::get().findComponents<MobileLoadingCUI>(true);
        return found.empty() ? nullptr : found.back();
    };
    for (const bool isHoldOver : {false, true}) {
        SCOPED_TRACE(isHoldOver ? "once the hold has run out" : "while the card holds");
        if (isHoldOver)
            ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000", "until screen Home 20000",
                                           "until button StageButton 3000", "wait 60"}));
        ASSERT_TRUE(runLines(_driver, {"tap StageButton"}));
        bool isComing = false;
        for (int frame = 0; frame < 600 && !(isComing && list()->isStay()); ++frame) {
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
            isComing = isComing || (list() && list()->isSceneObjectActive() && !list()->isStay());
        }
        ASSERT_TRUE(isComing && list()->isStay()) << "the missions came in";
        ASSERT_TRUE(runLines(_driver, {"wait 30"}));
        for (int frame = 0; isHoldOver && frame < 600 && !card()->isStateStay(); ++frame)
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        ASSERT_EQ(card()->isStateStay(), isHoldOver) << "the hold has run out, or not";
        ASSERT_TRUE(runLines(_driver, {"click 640 360"}));
        float seconds = 0;
        while (showsExactly(_driver, "Land the big one!") && seconds < 10) {
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
            seconds += FwGameTime::getUnscaledDeltaTime();
        }
        EXPECT_LE(seconds, 0.5f) << "the missions leave as soon as the click is taken";
        EXPECT_TRUE(showsExactly(_driver, "Now loading…")) << "the card still says that the play is loading";
        ASSERT_TRUE(runLines(_driver, {"until screen FishingArcade 600"}));
    }
    EXPECT_TRUE(runLines(_driver, {"expect problems == 0"}));
}

/// Runs frames until the Treasure Chart has gone from sight, and says what the harbour shows in that first frame.
testing::AssertionResult harbourAfterTheChart(drive::Driver& driver, const std::vector<std::string>& shown) {
    for (int frame = 0; frame < 900 && showsExactly(driver, "Treasure Chart"); ++frame)
        driver.run("wait 1");
    if (showsExactly(driver, "Treasure Chart"))
        return testing::AssertionFailure() << "the chart never went";
    std::vector<std::string> lines;
    for (const std::string& words : shown)
        lines.push_back("expect texts has \"" + words + "\"");
    return runLines(driver, lines);
}

// The board stands behind the Treasure Chart, whether a play's stamp brings the chart or the Treasure Cove opens it:
// when the chart has gone, the harbour is whole in the first frame, with the stamps still to go counted anew.
TEST(SelectStageChart, TheHarbourIsWholeInTheFirstFrameAfterTheChartHasGone) {
    drive::Driver driver;
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(runLines(driver, {"autoplay until result 20000", "until screen Home 3000",
                                  "until text \"Treasure Chart\" 600", "expect texts has \"Best score\""}));
    const std::vector<std::string> board{"Coral Garden", "Best score", "Uncharted Sea 2", "Stamps to go: 6"};
    EXPECT_TRUE(harbourAfterTheChart(driver, board)) << "after a play";
    ASSERT_TRUE(runLines(driver, {"until button StageButton 300", "wait 30", "tap Plaque2",
                                  "until text \"Watch for a stamp\" 300", "until button Skip 600", "tap Skip"}));
    EXPECT_TRUE(harbourAfterTheChart(driver, board)) << "opened from the Treasure Cove";
}

TEST_F(SelectStageScreen, ANewlyOpenedStageIsShownOnceAndMovesTheLessonOnAsTheUsualWayInDoes) {
    const ShopId goods = AppGameOpenData::getStageIdListByLevel(ArcadeStageId::Bluehole, 1);
    ASSERT_TRUE(isValidId(goods));
    AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    open->open(goods);
    player->checkNewOpenStage(goods);
    ASSERT_TRUE(player->isNewOpenStage(ArcadeStageId::Bluehole));
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "wait 60"}));
    // The lesson that sends the player back to fish waits for the screen to stand.
    open->SetIsTutorialEnd(false);
    TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase6_6_fishBook_play);
    // The board comes in as things stand, from its first frame: the new stage open and centred, not padlocked.
    ASSERT_TRUE(runLines(_driver, {"tap Tab2", "until text \"Blue Hole\" 300"}));
    findParts();
    EXPECT_EQ(_screen->getStartType(), SelectStageStartType::UnlockNewStageIn);
    EXPECT_FALSE(_screen->getStageInfo(ArcadeStageId::Bluehole)->newOpen) << "padlocked as it comes in";
    EXPECT_TRUE(agreeOn(1)) << "as it comes in";
    for (int frame = 0; frame < 600 && !_screen->isStay(); ++frame)
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    ASSERT_TRUE(runLines(_driver, {"wait 10"}));
    EXPECT_TRUE(_screen->isStay());
    EXPECT_TRUE(agreeOn(1));
    EXPECT_TRUE(_button->isEnableButton());
    EXPECT_FALSE(player->isNewOpenStage(ArcadeStageId::Bluehole)) << "it is shown once";
    EXPECT_FALSE(_screen->getStageInfo(ArcadeStageId::Bluehole)->newOpen);
    EXPECT_EQ(TutorialManager::Instance()->getTutorialStep(), TutorialStep::Phase6_7_msg);
    // The lesson goes on there: it takes the board, whose buttons wait while a guide speaks.
    EXPECT_TRUE(runLines(_driver, {"wait 5", "expect buttons == 0"}));
}

TEST_F(SelectStageScreen, TheTreasureStageOpensBehindItsDoorOnceAndIsCentredAndPlayable) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    player->setTreasureStageEnable();
    player->setTreasureOpenDirection(false);
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "wait 60", "tap Tab2", "wait 45"}));
    findParts();
    EXPECT_EQ(_screen->getStartType(), SelectStageStartType::UnlockTreasureIn);
    ASSERT_TRUE(runLines(_driver, {"until button StageButton 900", "wait 20"}));
    EXPECT_TRUE(player->isTreasureOpenDirection()) << "the opening is shown once";
    EXPECT_TRUE(_screen->isStay());
    EXPECT_TRUE(agreeOn(6));
    EXPECT_TRUE(_button->isEnableButton());
    EXPECT_EQ(_panels->getMode(), carousel::Mode::Normal);
}

// An event's doubled rewards are told beside the stages it names that can be played; beside a stage still locked the
// words would promise what nobody can take.
TEST_F(SelectStageScreen, AnEventsRewardsStandOnlyBesideStagesThatCanBePlayed) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    player->setEventList(std::vector{ArcadeStageId::Sango, ArcadeStageId::Bluehole, ArcadeStageId::Ruins});
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "wait 60", "tap Tab2", "until button StageButton 900", "wait 20"}));
    std::vector<ArcadeStageId> telling;
    for (const Ref<HomeSelectStagePanelUI>& panel : World::get().findComponents<HomeSelectStagePanelUI>(true)) {
        if (panel->hasTextWindow() && panel->getArcadeStage() != ArcadeStageId::Otakara)
            telling.push_back(panel->getArcadeStage());
        if (panel->getArcadeStage() == ArcadeStageId::Bluehole)
            EXPECT_TRUE(panel->isLockShown());
    }
    EXPECT_THAT(telling, testing::Each(ArcadeStageId::Sango));
    EXPECT_THAT(telling, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(runLines(_driver, {"expect problems == 0"}));
}

// The event's words say what it doubles, in a bubble beside the stage and beside the missions of its play: in every
// language they are in sight in both places, and fit both boxes.
TEST(EventStage, TheDoubledRewardsAreToldBesideTheStageAndTheMissionsInWordsThatFitInEveryLanguage) {
    for (const char* language : ShippedLanguages) {
        SCOPED_TRACE(language);
        drive::Driver driver({.language = language});
        ASSERT_TRUE(playStage(driver, "Sango"));
        AppSaveDataManager::GetMobileComSaveData()->setEventList(std::vector{ArcadeStageId::Sango});
        const float rate = IngameEventManager::getEventType(IngameEventTypeId::Mission)->reward_rate;
        const std::string words = localText(TextGameMobile::Mobile_Event_Reward_TextWindow, rate);
        const std::string told = fmt::format("until text \"{}\" 120", words);
        EXPECT_TRUE(runLines(
            driver, {"autoplay until result 20000", "until screen Home 3000", "until button StageButton 900", told,
                     "tap StageButton", "until screen FishingArcade 3000", told, "expect problems == 0"}));
    }
}

// Once the treasure stage has opened, the stages the player has opened can still be played until its play, so they
// wear no padlock: they stand open, and say in their bubbles from the start, wherever the carousel turns them, that
// they can be fished as well. A stage that is truly locked keeps its padlock, says nothing of the kind, and its
// stage button does not play.
TEST_F(SelectStageScreen, WhileTheTreasureStageWaitsTheStagesThatCanBePlayedStandOpenAndSaySo) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    player->setTreasureStageEnable();
    player->setTreasureOpenDirection(true);
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "wait 60", "tap Tab2", "until button StageButton 900", "wait 20"}));
    findParts();
    ASSERT_TRUE(agreeOn(6));
    const auto panels = [](auto&& holds) {
        std::vector<ArcadeStageId> stages;
        for (const Ref<HomeSelectStagePanelUI>& panel : World::get().findComponents<HomeSelectStagePanelUI>(true)) {
            if (holds(*panel))
                stages.push_back(panel->getArcadeStage());
        }
        std::ranges::sort(stages);
        stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
        return stages;
    };
    const auto pointing = [&] { return panels([](const auto& panel) { return panel.saysTreasureWaits(); }); };
    const auto padlocked = [&] { return panels([](const auto& panel) { return panel.isLockShown(); }); };
    const auto looksOpen = [&] { return panels([](const auto& panel) { return panel.isActiveLook(); }); };
    const auto checkBoard = [&](const char* where) {
        EXPECT_THAT(pointing(), testing::ElementsAre(ArcadeStageId::Sango)) << where;
        EXPECT_THAT(looksOpen(), testing::IsSupersetOf({ArcadeStageId::Sango, ArcadeStageId::Otakara})) << where;
        const std::vector<ArcadeStageId> locks = padlocked();
        EXPECT_THAT(locks, testing::Not(testing::Contains(ArcadeStageId::Sango))) << where;
        EXPECT_THAT(locks, testing::Not(testing::Contains(ArcadeStageId::Otakara))) << where;
        EXPECT_THAT(locks, testing::Contains(ArcadeStageId::Bluehole)) << where << ": an uncharted sea stays shut";
    };
    checkBoard("centred on the treasure stage");
    EXPECT_TRUE(runLines(
        _driver, {"expect texts has \"You can fish here too!\"", "expect texts lacks \"Treasure Cove first!\""}));
    // The plaque above the centre is the last uncharted sea, the one below it the first stage.
    ASSERT_TRUE(runLines(_driver, {"tap 1113 274", "wait 60"}));
    EXPECT_TRUE(agreeOn(5));
    checkBoard("on an uncharted sea");
    EXPECT_FALSE(_button->isEnableButton()) << "an uncharted sea is locked for its own reasons";
    ASSERT_TRUE(runLines(_driver, {"tap 1113 404", "wait 60", "tap 1113 404", "wait 60"}));
    EXPECT_TRUE(agreeOn(0));
    checkBoard("on the first stage");
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"You can fish here too!\""}));
    EXPECT_TRUE(_button->isEnableButton());
}

}  // namespace
}  // namespace tide
