/*
 * Drives the cloud save window through its buttons and checks which save wins, which common popups
 * are requested and whether the window closes. The medal total is the marker: a test uploads one
 * number, sets another locally, and reads it afterwards to see whether a download took effect. The
 * fixture runs frames after a press until the window rests, and collects popup requests from
 * messages. Tests answer such a request by running its stored OK action.
 */
#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "engine/platform/failure_switches.h"
#include "engine/scene/template.h"
#include "framework/input/fw_input_manager.h"
#include "menus/cloud/cloud_save_popup_ui.h"
#include "messages/popup/popup_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using State = CloudSavePopupUI::State;
using Manager = AppSaveDataManager;

class CloudSavePopup : public UiTest {
protected:
    CloudSavePopup() {
        DataTableCatalogue::loadNow();
        const Ref<SceneObject> root = SceneObject::create("Managers");
        root->addComponent<AppSaveDataManager>();
        root->addComponent<TutorialManager>();
        root->addComponent<FwInputManager>();
        Manager::getAppGameOpenData()->SetIsTutorialEnd(true);
        player().setUserName("Mio");
        FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
            {root->getComponent<AppSaveDataManager>().get(), [this](AppMobileCommonPopupUICtrlMessage& message) {
                 if (message.ctrlType == AppMobileCommonPopupUICtrlMessage::CtrlType::StartPopup)
                     popups.push_back(message.popupParam);
             }});
    }

    static MobileComSaveData& player() { return *Manager::GetMobileComSaveData(); }
    static int64_t medals() { return player().getTotalAddMedalNum(); }

    /// Opens a window and runs until it waits for the player, or has shown a popup.
    void open() {
        // Both are reset because settle() stops at once on a closed window or a recorded popup, so
        // leftovers would end the wait too soon.
        closed = false;
        popups.clear();
        const auto layout = Assets::load<Template>("layouts/menus/cloud/cloud_popup/Pf_Mobile_CmnPopup_Cloud");
        popup = ui().instantiate<CloudSavePopupUI>(layout->root(), CanvasType::Main);
        ASSERT_TRUE(runUntil([this] { return popup->isScriptReady(); }));
        popup->setupStartPopup({popup, [this] { closed = true; }});
        settle();
    }
    // Stops at a popup request, at closing, or in a waiting state with no load under way. The
    // wait's result is ignored, so a timeout shows up only in the caller's next checks.
    void settle() {
        runUntil([this] {
            return !popups.empty() || closed ||
                   (!popup->isLoadData() &&
                    (popup->getState() == State::SaveOrLoadStay || popup->getState() == State::NotLoadStay));
        });
        runSeconds(0.5f);
    }

    // Matches the caption or the object's name and taps only the first match. With no match it
    // records a failure but lets the test continue.
    void press(std::string_view text) {
        for (const ReachableButton& button : reachableButtons()) {
            if (button.text == text || button.name == text) {
                tap(button.center);
                return settle();
            }
        }
        ADD_FAILURE() << "no button " << text;
    }
    /// Presses OK on the last common popup.
    void answerPopup() {
        ASSERT_FALSE(popups.empty());
        // Copied first, as clearing the list destroys the request that holds it. Clearing before
        // the call leaves only popups that the answer itself brings.
        const Action ok = popups.back().action;
        popups.clear();
        ok();
        settle();
    }
    // Uploads the present local save through the manager, without the window. A failed ASSERT
    // leaves only this helper, so the calling test carries on.
    void uploadNow() {
        const auto handle = Manager::SaveCloudSaveData(Manager::CreateCloudSaveDataTemporary().value());
        ASSERT_TRUE(runUntil([&] { return handle->IsEnd() && !handle->IsError(); }));
    }

    Ref<CloudSavePopupUI> popup;
    std::vector<PopupParam> popups;
    bool closed = false;
};

TEST_F(CloudSavePopup, UploadsChangesAndDownloadsBackTheFirstSave) {
    player().setTotalAddMedalNum(1200);
    open();
    EXPECT_EQ(popup->getSaveDataEnum(), CloudSaveComparison::NoExistCloudSaveLoad);
    press("Save");
    EXPECT_THAT(buttonTexts(), testing::IsSupersetOf({"Yes", "No"}));
    press("Yes");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].msgText, "Your data is saved in the cloud.");
    answerPopup();
    // Both sides are read again and are now the same: only Cancel is left.
    EXPECT_EQ(popup->getState(), State::NotLoadStay);
    EXPECT_THAT(buttonTexts(), testing::Not(testing::Contains("Save")));

    press("Close");
    EXPECT_TRUE(closed);

    // Moves the local total away from the uploaded 1200, so reading 1200 later shows that the
    // download was applied.
    player().setTotalAddMedalNum(5);
    open();
    press("Load");
    press("Yes");
    // The download reaches the game before its popup is answered.
    EXPECT_EQ(medals(), 1200);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].msgText, "The cloud data is loaded.");
}

TEST_F(CloudSavePopup, OpensOnWhatBothSidesHold) {
    const struct {
        const char* name;
        bool hasUser;
        bool hasCloud;
        int64_t localMedals;
        State state;
        // This value does not tell a missing copy from a differing one: 301 local medals against
        // 300 uploaded gives the same result as no copy.
        CloudSaveComparison comparison;
    } cases[] = {
        {"nobody, no copy", false, false, 0, State::SaveOrLoadStay, CloudSaveComparison::NoExistLocalSaveData},
        {"the same counters", true, true, 300, State::NotLoadStay, CloudSaveComparison::IdenticallyCloudLocalSaveData},
        {"medals differ", true, true, 301, State::SaveOrLoadStay, CloudSaveComparison::NoExistCloudSaveLoad},
        {"no copy yet", true, false, 300, State::SaveOrLoadStay, CloudSaveComparison::NoExistCloudSaveLoad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the slot with an empty record, so that an upload from the case before does
        // not reach "no copy yet".
        headless().cloud().commit("mySaveData", {}, "", {});
        runFrames(5);
        player().setTotalAddMedalNum(300);
        if (c.hasCloud)
            uploadNow();
        // Set after the upload, which took 300: a local 300 then matches the copy, while 301
        // differs by one medal.
        player().setTotalAddMedalNum(c.localMedals);
        player().setUserName(c.hasUser ? "Mio" : "");
        open();
        EXPECT_EQ(popup->getState(), c.state);
        EXPECT_EQ(popup->getSaveDataEnum(), c.comparison);
        EXPECT_TRUE(popups.empty());
        press("Close");
        EXPECT_TRUE(closed);
    }
}

TEST_F(CloudSavePopup, WritesTheCountersAsThePlayersOwnPageDoes) {
    player().setTotalAddMedalNum(1914);
    open();
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Medals won", "1,914", "Fish landed"}));
}

TEST_F(CloudSavePopup, NoAndAStrayYesStartNothing) {
    open();
    // Calls the callback directly, as no question has been asked yet and press() needs a reachable
    // button.
    popup->callbackButtonClicked(CloudSavePopupUI::Yes, nullptr);
    press("Save");
    press("No");
    EXPECT_EQ(popup->getButtonResult(), CloudSavePopupUI::ButtonResult::No);
    EXPECT_THAT(buttonTexts(), testing::IsSupersetOf({"Save", "Load"}));
    EXPECT_THAT(buttonTexts(), testing::Not(testing::Contains("Yes")));
    // No has withdrawn the question, so a late Yes must start neither a save nor a load.
    popup->callbackButtonClicked(CloudSavePopupUI::Yes, nullptr);
    runSeconds(0.5f);
    EXPECT_FALSE(popup->isLoadData());
    EXPECT_TRUE(popups.empty());
}

TEST_F(CloudSavePopup, ADamagedCopyShowsTheErrorAndKeepsTheLocalSave) {
    player().setTotalAddMedalNum(1200);
    uploadNow();
    player().setTotalAddMedalNum(7);
    // A record whose save does not decipher.
    const std::string damaged =
        R"({"LoginDayCounter":0,"PlayCount":9,"totalFishGetNum":0,"totalMedalNum":1,"data":"AAAAAAAAAAAAAAAAAAAAAA=="})";
    // Replaces the good upload under the same key. The window still offers Load on this record,
    // and the local 7 must survive the failed download.
    headless().cloud().commit("mySaveData", Bytes(damaged.begin(), damaged.end()), "", {});
    runFrames(5);
    open();
    press("Load");
    press("Yes");
    EXPECT_EQ(medals(), 7);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].titleText, "Cloud Save");
    EXPECT_EQ(popups[0].msgText, "The cloud could not be reached. Please try again later.");
    answerPopup();
    runSeconds(1);
    EXPECT_TRUE(closed);
}

TEST_F(CloudSavePopup, AFailingServiceShowsTheErrorUnlessNobodyIsSignedUp) {
    // The switch stays on for both halves, so the second open meets the same failing service.
    headless().failures().set(Service::Cloud, true);
    open();
    ASSERT_EQ(popups.size(), 1u);
    answerPopup();
    runSeconds(1);
    EXPECT_TRUE(closed);

    // Without a player a failed read is an empty cloud.
    player().setUserName("");
    open();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(popup->getState(), State::SaveOrLoadStay);
}

TEST_F(CloudSavePopup, ADownloadAnsweredAfterTheBackKeyIsDropped) {
    player().setTotalAddMedalNum(1200);
    uploadNow();
    player().setTotalAddMedalNum(7);
    open();
    press("Load");
    // Taps Yes without press(), whose settle() would wait for the load to finish before the back
    // key could interrupt it.
    for (const ReachableButton& button : reachableButtons()) {
        if (button.text == "Yes")
            tap(button.center);
    }
    // Shows the download is still under way; otherwise the back key would interrupt nothing.
    ASSERT_TRUE(popup->isLoadData());
    pressBack();
    runSeconds(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(medals(), 7);
    EXPECT_TRUE(popups.empty());
}

}  // namespace
}  // namespace tide
