/*
 * Exercises a fish's detail page without the book around it: opening, closing, the zoomed viewer
 * and the crown display. The fixture loads the page, records the type of the control messages it
 * sends and builds a spread of one fish; each test then opens that spread with startIn. The save
 * data and the front camera are shared with the page, so the fixture puts both in a known state
 * first and the tests read them back to see what the page changed.
 */
#include <gmock/gmock.h>

#include "fish_book/detail/fish_book_detail_info_ui.h"
#include "fish_book/detail/home_book_detail_layout_ui.h"
#include "fish_book/detail/home_book_detail_ui.h"
#include "fish_book/units/home_book_fish_unit_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "messages/home/home_book_messages.h"
#include "player_data/save_data.h"
#include "support/game_test.h"
#include "support/screen_place.h"

namespace tide {
namespace {

using MsgType = AppHomeBookCtrlMessage::MsgType;

/// A fish's own page by itself, on a spread of one new clownfish.
class HomeBookDetail : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        // The save component has to exist before the new mark is written to it further down.
        root().safeAddComponent<AppSaveDataManager>();
        pack.setup({{"download/_res_/ui/mobile/screenr/r_000/prefabs/pf_mobile_fishbook_detail_lay_screenr",
                     "Pf_Mobile_FishBook_Detail_Lay_ScreenR"}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
        page = pack.instantiateUIByMainAsset<HomeBookDetailLayoutUI>(0, CanvasType::Front);
        ASSERT_TRUE(page);
        ASSERT_TRUE(runUntil([&] { return page->isScriptReady(); }));
        runSeconds(1);  // the loading screen lets go of the back key
        // Listening begins before a test calls startIn, so the recorded list holds the opening
        // message as well and its order can be compared exactly.
        FwMessagingSystemManager::attachListener<AppHomeBookCtrlMessage>(
            {this, [this](AppHomeBookCtrlMessage& message) { heard.push_back(message.getMsgType()); }});

        FishBookUIParam::FishBookFishData fish;
        fish._fishId = FishId::kakr00;
        // Four catches lie between the bronze crown at 1 and the silver at 5. The crown tests copy
        // this record and put in counts of their own.
        fish._catchCount = 4;
        fish._isNew = true;
        spread._fishDataArray = {fish};
        // The new mark lives in two places, the spread's record and the save. Both are set here,
        // so that opening the page can be seen to clear both.
        AppSaveDataManager::GetArcadeComSaveData()->suplyFishBookNewFlag(FishId::kakr00, true);

        // The camera starts orthographic and at an uneven position, unlike the perspective view
        // from (0, 0, 35) that the open page uses. A page that merely reset the camera to the
        // origin on closing would therefore be caught.
        camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
        camera->setCameraOrthographic(true);
        camera->setCameraPosition(3, 4, 5);
    }

    FwAssetRequestPack pack;
    Ref<HomeBookDetailLayoutUI> page;
    // Kept as a member because startIn clears the new mark on the fish inside this very object,
    // which the first test reads back.
    FishBookUIParam::FishBookPageData spread;
    Ref<FwCamera> camera;
    std::vector<MsgType> heard;
};

// Everything but the last check is made with no frame run after startIn, so the marks, the
// message, the camera and the lights must all be dealt with inside that call.
TEST_F(HomeBookDetail, OpeningClearsTheNewMarkAndLooksThroughThePerspectiveCameraByTwoLights) {
    page->startIn(spread, 0, "Stage_Sango");
    EXPECT_FALSE(AppSaveDataManager::GetArcadeComSaveData()->isOwnerFishBookNew(FishId::kakr00));
    EXPECT_FALSE(spread.getFishData(0)->isNew());
    EXPECT_THAT(heard, testing::ElementsAre(MsgType::DetailStartIn));
    EXPECT_FALSE(camera->isCameraOrthographic());
    EXPECT_EQ(camera->getCameraPosition(), Vec3(0, 0, 35));
    EXPECT_EQ(camera->getCameraFOV(), HomeBookDetailLayoutUI::OpenFieldOfView);
    EXPECT_TRUE(FwLightManager::Instance()->getCreatedLight("ViewFishLight"));
    EXPECT_TRUE(FwLightManager::Instance()->getCreatedLight("PicturebookLight"));
    ASSERT_TRUE(runUntil([&] { return page->isStay(); }, 120));
}

TEST_F(HomeBookDetail, TheBackKeyClosesThePageWhileItComesInAndGivesTheCameraBack) {
    page->startIn(spread, 0, "Stage_Sango");
    // There is no wait for isStay first: the key has to work while the page is still opening.
    pressBack();
    EXPECT_THAT(heard, testing::ElementsAre(MsgType::DetailStartIn, MsgType::DetailStartOut, MsgType::SetBackKey));
    ASSERT_TRUE(runUntil([&] { return page->isEnd(); }, 120));
    EXPECT_FALSE(page->isSceneObjectActive());
    EXPECT_TRUE(camera->isCameraOrthographic());
    EXPECT_EQ(camera->getCameraPosition(), Vec3(3, 4, 5));
    EXPECT_EQ(camera->getCameraFOV(), HomeBookDetailLayoutUI::ClosedFieldOfView);
    // The light is looked up only after a further frame, as its removal need not be finished at
    // the moment the page reports its end.
    runFrames();
    EXPECT_FALSE(FwLightManager::Instance()->getCreatedLight("ViewFishLight"));
}

TEST_F(HomeBookDetail, BackInTheViewerReturnsToThePageAndASecondBackClosesIt) {
    page->startIn(spread, 0, "Stage_Sango");
    // The fish unit has a state of its own, so both it and the page must have settled before the
    // model's scale is read.
    ASSERT_TRUE(runUntil([&] { return page->isStay() && page->getDetailUI()->getFishUnit()->isStay(); }, 300));
    const Ref<HomeBookFishUnitUI> fish = page->getDetailUI()->getFishUnit();
    EXPECT_NEAR(fish->getModelScale(), 1, 1e-4f);
    ASSERT_TRUE(page->startViewer());
    ASSERT_TRUE(runUntil([&] { return page->isViewer(); }, 120));
    // The viewer has brought the fish closer by the time its guides are up, before any finger has moved.
    const float opened = fish->getModelScale();
    EXPECT_NEAR(opened, HomeBookFishUnitUI::VIEWER_ZOOM, 1e-4f);
    // Two fingers spread to twice their distance: half a step of zoom.
    touchDown({700, 450}, 0);
    touchDown({900, 450}, 1);
    // The fingers start 200 apart and each moves 100 outwards in ten steps, ending at 600 and
    // 1000, which is 400 apart. The doubled distance adds 0.5 to the scale the viewer opened with.
    for (int step = 1; step <= 10; ++step) {
        touchMove({700 - 10.0f * step, 450}, 0);
        touchMove({900 + 10.0f * step, 450}, 1);
    }
    touchUp(0);
    touchUp(1);
    EXPECT_NEAR(fish->getModelScale(), opened + 0.5f, 1e-4f);
    pressBack();
    ASSERT_TRUE(runUntil([&] { return page->isStay(); }, 120));
    // The first back key leaves only the viewer, so no closing message may have been sent yet.
    EXPECT_THAT(heard, testing::ElementsAre(MsgType::DetailStartIn));
    EXPECT_NEAR(fish->getModelScale(), 1, 1e-4f) << "the page shows the fish at its own size again";
    pressBack();
    EXPECT_THAT(heard, testing::ElementsAre(MsgType::DetailStartIn, MsgType::DetailStartOut, MsgType::SetBackKey));
}

// The crown gauge reaches each crown as the fish wins it: a fish just caught enough for bronze shows gold up to the
// bronze crown, rather than an empty gauge.
TEST_F(HomeBookDetail, TheCrownGaugeReachesEachCrownAsItIsWon) {
    page->startIn(spread, 0, "Stage_Sango");
    ASSERT_TRUE(runUntil([&] { return page->isStay(); }, 120));
    const auto infos = page->getSceneObject()->getComponentsInChildren<FishBookDetailInfoUI>();
    ASSERT_EQ(infos.size(), 1u);
    const Ref<SceneObject> gauge = infos[0]->getSceneObject()->findChildRecursion("Gauge");
    ASSERT_TRUE(gauge);
    const Ref<SceneObject> fill = gauge->find("Track/Area/Fill");
    ASSERT_TRUE(fill);
    // The clownfish's crowns come at 1, 5 and 15 catches.
    const struct {
        uint32_t catches;
        std::string_view crown;
    } cases[] = {{1, "Bronze"}, {5, "Silver"}, {15, "Gold"}};
    for (const auto& c : cases) {
        // A copy is changed, so the spread's own fish keeps its count from case to case.
        FishBookUIParam::FishBookFishData fish = *spread.getFishData(0);
        fish._catchCount = c.catches;
        infos[0]->setInit(fish);
        // The panel gets two frames to lay itself out before places on the screen are measured.
        runFrames(2);
        // The crowns stand beside the gauge, not under it, so the search starts from their common
        // parent.
        const Rect crown = screenPlaceOf(*gauge->getParent()->find(std::string(c.crown) + "/Icon"));
        EXPECT_NEAR(screenPlaceOf(*fill).max().x, crown.center().x, 4) << c.crown;
    }
}

// The crowns a fish has won are lit and the others stand dim, so that the page shows which are still to win.
TEST_F(HomeBookDetail, OnlyTheCrownsWonAreLit) {
    page->startIn(spread, 0, "Stage_Sango");
    ASSERT_TRUE(runUntil([&] { return page->isStay(); }, 120));
    const auto infos = page->getSceneObject()->getComponentsInChildren<FishBookDetailInfoUI>();
    ASSERT_EQ(infos.size(), 1u);
    // The clownfish's crowns come at 1, 5 and 15 catches.
    const struct {
        uint32_t catches;
        // The counts sit on both sides of a threshold: 4 lights one crown and 5 lights two, 14
        // lights two and 15 lights three.
        int lit;
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {40, 3}};
    for (const auto& c : cases) {
        FishBookUIParam::FishBookFishData fish = *spread.getFishData(0);
        fish._catchCount = c.catches;
        infos[0]->setInit(fish);
        int crown = 0;
        for (const char* metal : {"Bronze", "Silver", "Gold"}) {
            const Ref<SceneObject> place = infos[0]->getSceneObject()->findChildRecursion(metal);
            ASSERT_TRUE(place) << metal;
            const Ref<SceneObject> lit = place->find("Icon");
            const Ref<SceneObject> dim = place->find("Dim");
            ASSERT_TRUE(lit && dim) << metal;
            // Crowns are numbered from 0 in the order they are won. At 4 catches one is lit:
            // bronze passes as 0 < 1, while silver fails as 1 < 1.
            EXPECT_EQ(lit->isActiveInHierarchy(), crown < c.lit) << metal << " at " << c.catches;
            EXPECT_TRUE(dim->isActiveInHierarchy()) << "the shape of " << metal << " stays";
            ++crown;
        }
    }
}

}  // namespace
}  // namespace tide
