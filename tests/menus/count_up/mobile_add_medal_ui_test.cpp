/*
 * Plays the medal popup in a booted game and checks what it sends and when it closes. The fixture
 * loads the popup's prefab, waits until its script is ready and counts the medal messages in sent,
 * while the tests count the close callback in closed. counterEnded() plays the part of the
 * counter, so a test decides whether the count-up ends before or after the medals leave.
 */
#include <gmock/gmock.h>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "menus/count_up/mobile_add_medal_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "support/game_test.h"

namespace tide {
namespace {

class MobileAddMedalUITest : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        _pack.setup({{"builtin/_res_/ui/mobile/common/prefabs/Pf_Mobile_AddMedal", "Pf_Mobile_AddMedal"}});
        ASSERT_TRUE(runUntil([&] { return _pack.isDone(); }));
        popup = _pack.instantiateUIByMainAsset<MobileAddMedalUI>(0, CanvasType::Front);
        ASSERT_TRUE(popup);
        ASSERT_TRUE(runUntil([&] { return popup->isScriptReady(); }));
        FwMessagingSystemManager::attachListener<AppCmnMedalRankUICtrlMessage>(
            {this, [this](AppCmnMedalRankUICtrlMessage&) { ++sent; }});
    }

    static void counterEnded() { AppHomeLayoutCtrlMessage(AppHomeLayoutCtrlMessage::MsgType::EndAddMedal).send(); }

    FwAssetRequestPack _pack;
    Ref<MobileAddMedalUI> popup;
    int sent = 0;
    int closed = 0;
};

TEST_F(MobileAddMedalUITest, SendsTheMedalsAfterAMomentAndClosesOnceTheCounterHasCounted) {
    popup->startIn(120, {this, [this] { ++closed; }});
    runSeconds(0.5f);
    EXPECT_EQ(sent, 0);
    runSeconds(0.7f);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(popup->isEnd());  // it waits for the counter, however long

    // The end is sent twice on purpose: closed must still be 1, so a repeat may not run the
    // callback again.
    counterEnded();
    runFrames(3);
    counterEnded();
    runFrames(3);
    EXPECT_TRUE(popup->isEnd());
    EXPECT_FALSE(popup->isSceneObjectActive());
    EXPECT_EQ(closed, 1);
}

TEST_F(MobileAddMedalUITest, ACountUpThatEndsBeforeTheMedalsLeaveClosesItWithoutSendingThem) {
    counterEnded();  // a popup not yet started ignores it
    runFrames(2);
    EXPECT_FALSE(popup->isEnd());

    popup->startIn(0, {this, [this] { ++closed; }});
    runFrames(2);
    counterEnded();
    // Longer than the 1.2 seconds within which the test above sees the medals sent, so a send
    // still pending would show.
    runSeconds(1.5f);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tide
