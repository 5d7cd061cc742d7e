#include <gmock/gmock.h>

#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/ui_queries.h"
#include "fish_book/top/home_book_top_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Ctrl = AppMobileCommonPopupUICtrlMessage;

/// The book tab by itself, over a save in which every fish of the reef's book is in.
class HomeBookTop : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
            if (row.category_id == ArcadeFishbookCategoryId::Sango)
                AppSaveDataManager::GetArcadeComSaveData()->suplyFishBookFlag(row.fish_id, true);
        }
        pack.setup({{"download/_res_/ui/mobile/screenr/r_000/prefabs/Pf_Mobile_FishBook_Bookshelf_Lay_ScreenR"}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
        FwMessagingSystemManager::attachListener<AppHomeBookCtrlMessage>(
            {this, [this](AppHomeBookCtrlMessage& message) { books.push_back(message._arcadeStage); }});
        FwMessagingSystemManager::attachListener<Ctrl>({this, [this](Ctrl& message) {
                                                            if (message.ctrlType == Ctrl::CtrlType::StartPopup ||
                                                                message.ctrlType == Ctrl::CtrlType::StartWebviewPopup)
                                                                popups.push_back(message);
                                                        }});
    }

    void openTab(FwLang::Lang lang) {
        AppSaveDataManager::GetOptionComSaveData()->setLang(lang);
        tab = pack.instantiateUI<HomeBookTopUI>(0, CanvasType::Main);
        ASSERT_TRUE(tab);
        ASSERT_TRUE(runUntil([&] { return tab->isScriptReady(); }));
        tab->startIn();
        runSeconds(1);
    }

    FwAssetRequestPack pack;
    Ref<HomeBookTopUI> tab;
    std::vector<Ctrl> popups;
    std::vector<ArcadeStageId> books;
};

TEST_F(HomeBookTop, TheFirstCompleteBookIsAnnouncedAndItsPageFollowsTheDialog) {
    openTab(FwLang::Lang::Japanese);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].popupParam.titleText, localText(TextGameMobile::Mobile_Book_CompleteStage_Title));
    EXPECT_TRUE(AppSaveDataManager::GetMobileComSaveData()->isCompleteBook(HomeStage::Sango));
    EXPECT_FALSE(tab->isStay());

    popups[0].popupParam.action();
    runFrames(3);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].ctrlType, Ctrl::CtrlType::StartWebviewPopup);
    EXPECT_TRUE(popups[1].isLocalHTML);
    EXPECT_EQ(popups[1].webviewURL, "book_complete_JP.htm") << "the launcher's completion page";
    EXPECT_FALSE(tab->isStay());

    popups[1].popupParam.action();
    runFrames(3);
    EXPECT_TRUE(tab->isStay());
}

TEST_F(HomeBookTop, InAnotherLanguageTheBookWaitsToBeAnnouncedLater) {
    openTab(FwLang::Lang::AmericanEnglish);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(tab->isStay());
    EXPECT_FALSE(AppSaveDataManager::GetMobileComSaveData()->isCompleteBook(HomeStage::Sango));
}

TEST_F(HomeBookTop, TheLessonLiftsTheReefsBookUntilItIsTappedAndThenMovesOn) {
    const Ref<TutorialManager> tutorial = root().safeAddComponent<TutorialManager>();
    tutorial->setTutorialStep(TutorialStep::Phase6_4_fishBook_Sango);
    openTab(FwLang::Lang::AmericanEnglish);
    EXPECT_FALSE(tab->getSceneObject()->find("Shelf/Book0"));
    const Ref<SceneObject> lifted = FwUIManager::Instance()->getCanvasRect(CanvasType::Tutorial)->getSceneObject();
    const Ref<SceneObject> reef = lifted->findChildRecursion("Book0");
    ASSERT_TRUE(reef);

    for (const ReachableButton& button : reachableButtons()) {
        if (button.name == "Cover")
            tap(button.center);
    }
    runFrames();
    EXPECT_THAT(books, testing::ElementsAre(ArcadeStageId::Sango));
    EXPECT_EQ(tutorial->getTutorialStep(), TutorialStep::Phase6_5_tips);
    EXPECT_TRUE(reef->isDescendantOf(*tab->getSceneObject()));
}

}  // namespace
}  // namespace tide
