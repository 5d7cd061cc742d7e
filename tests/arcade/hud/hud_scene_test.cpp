/*
 * Checks how the arcade scene controller answers requests when the parts that would normally carry
 * them out are absent. The fixture spawns a bare scene, a test sends messages into it, and the
 * answers come back through listeners, the sent message itself, or the mailboxes that keep the
 * last kind sent. Most checks run no frame between request and answer, so they also pin the answer
 * to the send call itself. Problems are recorded silently and read back where a missing part
 * should be reported.
 */
#include <gmock/gmock.h>

#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"
#include "engine/core/problems.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/casting_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/system/advert_messages.h"
#include "support/script_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Scene = FishingArcadeUISceneController;

// The first three reads hold only while nothing has been sent on these mailboxes, so they must
// stay ahead of the sends below.
TEST(PlayMailboxes, HoldNothingBeforeTheFirstSendAndTheLastKindAfterIt) {
    EXPECT_FALSE(AppInGameStartUIMessage::isEnd());
    EXPECT_FALSE(AppInGameStartUIMessage::isFishingInEnd());
    EXPECT_FALSE(AppInGameFinishUIMessage::isFinishEnd());

    // A home presentation ends with no play to hear it: the mailbox keeps that until the next stage starts.
    AppInGameStartUIMessage::sendMsg_setupStateEnded();
    EXPECT_TRUE(AppInGameStartUIMessage::isFishingInEnd());
    // A mailbox holds one kind at a time: the new request overwrites the kept end, and
    // isFishingInEnd turns false though nobody consumed it.
    AppInGameStartUIMessage::sendMsg_setupRequestIn();
    EXPECT_FALSE(AppInGameStartUIMessage::isFishingInEnd());

    // A message built without arguments carries Count and Invalid, so it can't be mistaken for a
    // real kind or stage.
    const AppArcadeResultUIMessage unset;
    EXPECT_EQ(unset.getMessageType(), AppArcadeResultUIMessage::MsgType::Count);
    EXPECT_EQ(unset.getStageId(), ArcadeStageId::Invalid);
    EXPECT_EQ(AppCountLimitUIEndMessage::sendMsg_setupEnd().msgType, AppCountLimitUIEndMessage::MsgType::End);
}

/// The routing of a scene whose parts could not be made: whoever waits on a part is still answered.
class HudRoutingTest : public ScriptTest {
protected:
    // These tests raise problems on purpose. The echo is a global switch, so the destructor turns
    // it back on for the tests that follow.
    HudRoutingTest() { Problems::setEcho(false); }
    ~HudRoutingTest() override { Problems::setEcho(true); }

    // Records the same words for each arriving message and ignores its contents; a test that needs
    // a field attaches its own listener. The words are captured by value because the listener
    // outlives this call.
    template <class Message>
    void note(std::string words) {
        FwMessagingSystemManager::attachListener<Message>(
            {_ear.get(), [this, words](Message&) { _heard.push_back(words); }});
    }

    Ref<Scene> _scene = spawn<Scene>("HUD");
    Ref<SceneObject> _ear = SceneObject::create("Ear");
    std::vector<std::string> _heard;
};

TEST_F(HudRoutingTest, HoldsItsSeatsToTheMachineAndPlaysTheFirstStageForNone) {
    // The expected com count fits one held seat less the players asked for: 1 - 1 = 0, and in the
    // last row 1 - 2 = -1. Code that reads it must therefore cope with a negative number.
    const struct {
        ArcadeStageId stage;
        int stations, players;
        ArcadeStageId expectedStage;
        int expectedPlayers, expectedComs;
    } cases[] = {
        {ArcadeStageId::Invalid, 1, 1, ArcadeStageId::Sango, 1, 0},
        {ArcadeStageId::Otakara, 1, 1, ArcadeStageId::Otakara, 1, 0},
        {ArcadeStageId::Sango, 4, 1, ArcadeStageId::Sango, 1, 0},   // one seat, in the layout of up to three
        {ArcadeStageId::Sango, 1, 0, ArcadeStageId::Sango, 1, -1},  // no player counts as two: still no machine seat
    };
    for (const auto& c : cases) {
        // One scene serves all rows, so each init must also replace what the row before it left,
        // such as Otakara giving way to Sango.
        _scene->initSceneController(c.stage, c.stations, c.players);
        EXPECT_EQ(_scene->getStageId(), c.expectedStage);
        EXPECT_EQ(_scene->getPlayerCount(), c.expectedPlayers);
        EXPECT_EQ(_scene->getStationPosType(), 0);
        EXPECT_EQ(_scene->getComCount(), c.expectedComs);
    }
}

TEST(HudScene, LoadsTheBannersAndTheMenuOnlyOutsideTheTutorialAndItsWindowsOnlyInIt) {
    using Res = Scene::ResType;
    // A part's name doesn't settle its mode: TutorialHandUI is expected outside the tutorial as
    // well, unlike the other three tutorial parts.
    const struct {
        Res part;
        bool inTutorial, outside;
    } cases[] = {{Res::PlayerMain, true, true},          {Res::TutorialHandUI, true, true},
                 {Res::FishGetMissionClear, true, true}, {Res::Mission, false, true},
                 {Res::GameEndPopupOpen, false, true},   {Res::InGameStart, false, true},
                 {Res::InGameFinish, false, true},       {Res::TutorialWindow, true, false},
                 {Res::TutorialChapterUI, true, false},  {Res::TutorialSkipButton, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scene::isPartOfMode(c.part, true), c.inTutorial) << enumName(c.part);
        EXPECT_EQ(Scene::isPartOfMode(c.part, false), c.outside) << enumName(c.part);
    }
}

TEST_F(HudRoutingTest, EndsThePhantomsKeyholeAtOnceWhenThereIsNone) {
    note<AppMaboroshiKeyholeUIStateMessage>("keyhole end");
    AppMaboroshiKeyholeUICtrlMessage ask(0);
    // The 5 is a marker: reading 0 afterwards proves that the scene wrote its answer into the
    // sender's own message, which is why the ask is a named object.
    ask.totalAnimationLength = 5;
    ask.send();
    EXPECT_EQ(ask.totalAnimationLength, 0);
    EXPECT_THAT(_heard, ElementsAre("keyhole end"));
    EXPECT_EQ(_scene->getUIState(), Scene::UIState::Ready);
    EXPECT_THAT(Problems::take(), Contains(HasSubstr("keyhole")));
}

TEST_F(HudRoutingTest, EndsANoticeAtOnceAndCastsWeakestWithoutTheirParts) {
    note<AppArcadeFishingNoticeUIStateMessage>("notice end");
    EXPECT_TRUE(AppArcadeFishingNoticeUICtrlMessage(ArcadeFishingNoticeType::MedalRoulette).send());
    EXPECT_THAT(_heard, ElementsAre("notice end"));
    using Gauge = AppCastingGaugeUICtrlMessage;
    // The ask helper hands the message back after sending, so the cast strength can be read from
    // its result.
    EXPECT_FLOAT_EQ(FwMessage::ask(Gauge(Gauge::CtrlType::Decision, 0)).result, 0);
}

TEST_F(HudRoutingTest, AnswersEveryHandshakeOfThePlayWithoutItsBanners) {
    // Each request is followed at once by its poll. A play that loops on isEnd would hang here if
    // the scene left the request waiting for a banner.
    AppInGameStartUIMessage::sendMsg_setupRequestIn();
    EXPECT_TRUE(AppInGameStartUIMessage::isEnd());
    AppInGameStartUIMessage::sendMsg_setupRequestFishingIn();
    EXPECT_TRUE(AppInGameStartUIMessage::isFishingInEnd());
    EXPECT_EQ(_scene->getUIState(), Scene::UIState::Fishing);
    AppInGameFinishUIMessage::sendMsg_setupRequestIn();
    EXPECT_TRUE(AppInGameFinishUIMessage::isFinishEnd());
}

TEST_F(HudRoutingTest, LetsThePlayGoOnWithoutItsPresentationsAndOffers) {
    note<AppAlertUIStateMessage>("alert");
    note<AppStageSignalUIStateMessage>("signal end");
    // This listener and the next note a field, because the order of the fade states and the kind
    // of advert message matter, not just their arrival.
    FwMessagingSystemManager::attachListener<AppStageFadeUIStateMessage>(
        {_ear.get(), [this](AppStageFadeUIStateMessage& m) {
             _heard.push_back("fade " + std::to_string(static_cast<int>(m.fadeState)));
         }});
    FwMessagingSystemManager::attachListener<AppAdWindowUIMessage>(
        {_ear.get(), [this](AppAdWindowUIMessage& m) {
             _heard.push_back("advert " + std::to_string(static_cast<int>(m.msgType)));
         }});
    note<AppFishGetMissionClearUIMessage>("mission clear");
    note<AppArcadeResultUIMessage>("result");
    note<AppSpetialTimeUIStateMessage>("special time begins");

    // The order of these sends fixes the order of the expected list. One alert request yields two
    // state messages and one fade request yields three.
    AppAlertUICtrlMessage(AppAlertUICtrlMessage::AlertType::Monster).send();
    AppStageSignalUICtrlMessage(AppStageSignalUICtrlMessage::SignalType::Start).send();
    AppStageFadeUICtrlMessage().send();
    AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ExtendIn, ArcadeStageId::Sango).send();
    AppFishGetMissionClearUIMessage::sendMsg_setupStart({});
    AppArcadeResultUIMessage::sendMsg_setupStart(ArcadeStageId::Sango);
    AppSkillEffectUIMessage::sendMsg_setupRequestPlaySPTime();

    // The scene heard each first, so its answer comes before the ask reaches the later listener.
    const std::string extendIn = std::to_string(static_cast<int>(AppAdWindowUIMessage::MsgType::ExtendIn));
    // With no advert to show, the scene answers ExtendIn with ExtendGameEnd. Request and answer
    // share one message type, so the ear hears both; mission clear and result appear twice for the
    // same reason.
    const std::string noAdvert = std::to_string(static_cast<int>(AppAdWindowUIMessage::MsgType::ExtendGameEnd));
    EXPECT_THAT(_heard, ElementsAre("alert", "alert", "signal end", "fade 0", "fade 1", "fade 2", "advert " + noAdvert,
                                    "advert " + extendIn, "mission clear", "mission clear", "result", "result",
                                    "special time begins"));
    EXPECT_THAT(Problems::take(), Contains(HasSubstr("result screen")));
}

TEST_F(HudRoutingTest, CountsItsInputLocksAndNeverBelowNone) {
    using Lock = AppHomeScreenUICtrlMessage;
    Lock::sendMsg_AddProhibitInputCount();
    Lock::sendMsg_AddProhibitInputCount();
    EXPECT_FALSE(Lock::sendMsg_IsInputable());
    // Two locks and three releases go 2, 1, 0, 0. If the count fell to -1, the next lock would
    // only bring it back to 0 and input would stay open.
    for (int i = 0; i < 3; ++i)
        Lock::sendMsg_SubProhibitInputCount();
    EXPECT_EQ(_scene->getProhibitInputCounter(), 0);
    EXPECT_TRUE(Lock::sendMsg_IsInputable());
}

TEST_F(HudRoutingTest, RefusesSeatCommandsForASeatItDoesNotHold) {
    AppPlayerUICtrlMessage ask(1, AppPlayerUICtrlMessage::CtrlType::GetUIRodPosition);
    // The 7s mark the field as untouched: a refused command leaves the sender's value in place, so
    // the sender can't tell a refusal from the position alone.
    ask.playerUIRodWorldPos = Vec3(7);
    ask.send();
    EXPECT_EQ(ask.playerUIRodWorldPos, Vec3(7));
}

}  // namespace
}  // namespace tide
