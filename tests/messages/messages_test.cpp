/*
 * Checks message objects on their own: how they hand a question to listeners and carry the answer
 * back, what they hold when nobody answers, and how their setters and set-ups limit or replace
 * what they store. A question travels as one object that a listener changes by reference, and the
 * sender then reads the result from it. The start handshake keeps its step in static state, so its
 * calls depend on order. The fish state tests read the shared fish table and must stock it first.
 */
#include <gtest/gtest.h>

#include "data/tables/fish/fish_tables.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/casting_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/menus/guide_messages.h"
#include "messages/play/bg_movie_messages.h"
#include "messages/play/fish_manager_demand_message.h"
#include "messages/play/fish_state_message.h"
#include "messages/popup/popup_messages.h"

namespace tide {
namespace {

// Both fish state tests call this before they build a message. The two records differ in class and
// sit at the two ends of the drop rate, 0 and 100.
void stockTwoFish() {
    DataTableFish::slot().initFromJson(R"({"records": [{"id": "akae00", "class_id": "SMALL", "ultra_stone_drop": 0},
                                                       {"id": "akae01", "class_id": "GOLD", "ultra_stone_drop": 100}]})");
}

TEST(Messages, AQuestionIsAnsweredInPlaceOrKeepsItsDefault) {
    EXPECT_TRUE(AppHomeScreenUICtrlMessage::sendMsg_IsInputable());
    Object screen;
    // The lambda takes the message by reference, so its write reaches the very object that the
    // static call reads afterwards. Taking it by value would lose the answer.
    FwMessagingSystemManager::attachListener<AppHomeScreenUICtrlMessage>(
        {&screen, [](auto& message) { message.prohibitInputCounter = 1; }});
    EXPECT_FALSE(AppHomeScreenUICtrlMessage::sendMsg_IsInputable());
}

TEST(Messages, AFishManagerDemandThatNobodyAnswersKeepsItsNeutralAnswers) {
    using Demand = AppFishManagerDemandMessage;
    Demand fresh;
    EXPECT_EQ(fresh.getDemandType(), Demand::DemandType::ShowAlert);
    EXPECT_EQ(fresh.getMedalCount(), -1);

    Demand medals;
    // The 7 is put in first so that a stale count would show: after the set-up and an unanswered
    // send, the message must read -1 again.
    medals.setMedalCount(7);
    medals.setupMedalCountMessage();
    medals.send();
    EXPECT_EQ(medals.getMedalCount(), -1);
    Demand keyFish;
    keyFish.setupKeyFishForceEscapeFlagMessage(true);
    keyFish.setupKeyFishAppearingMessage();
    keyFish.send();
    EXPECT_FALSE(keyFish.getKeyFishAppearing());

    Demand bonus;
    // Indices count from 0, so 1 is the second fish. Both -1 and 2 lie just outside the list of
    // two and give Invalid.
    bonus.setupUpdateBonusFishMessage({FishId::akae00, FishId::akae01});
    for (const auto& [index, fish] : {std::pair{-1, FishId::Invalid}, {1, FishId::akae01}, {2, FishId::Invalid}})
        EXPECT_EQ(bonus.getBonusFishId(index), fish) << index;
}

TEST(Messages, TheStartHandshakeRemembersItsLastStepUntilTheNextPlay) {
    using Start = AppInGameStartUIMessage;
    EXPECT_FALSE(Start::isEnd());
    // The step outlives each call, so the order matters: the wait step makes isEnd true, the ended
    // step makes isFishingInEnd true, and the next request clears both.
    Start::sendMsg_setupStateWait();
    EXPECT_TRUE(Start::isEnd());
    Start::sendMsg_setupStateEnded();
    EXPECT_TRUE(Start::isFishingInEnd());
    Start::sendMsg_setupRequestIn();
    EXPECT_FALSE(Start::isEnd() || Start::isFishingInEnd());
}

TEST(Messages, AStageNamesItsMovie) {
    EXPECT_EQ(movieOfStage(ArcadeStageId::Crystal), MovieIdx::Crystal);
    EXPECT_EQ(movieOfStage(ArcadeStageId::tutorial4), MovieIdx::Tutorial_4);
    EXPECT_EQ(movieOfStage(ArcadeStageId::tutorialInit), MovieIdx::Count);
}

TEST(Messages, ASetUpReplacesWhatTheMessageCarriedBefore) {
    using Menu = AppPopupMenuUICtrlMessage;
    Menu menu(Menu::MsgType::RequestStartOut);
    const std::vector<std::string> five{"Reef", "Hole", "Ruins", "Wreck", "Deep"}, three{"Rod", "Reel", "Float"};
    menu.setupRequestStartIn(five);
    // The second list is shorter on purpose. Appending would leave eight texts, and overwriting in
    // place would leave "Wreck" and "Deep" at the end.
    menu.setupRequestStartIn(three);
    EXPECT_EQ(std::vector(menu.getMenuTexts().begin(), menu.getMenuTexts().end()), three);
    menu.setupRequestStartOut();
    EXPECT_TRUE(menu.getMenuTexts().empty());

    AppMenuExplainBarUIMessage bar(AppMenuExplainBarUIMessage::MsgType::RequestStartIn, "Cast here");
    bar.setupRequestStartOut();
    EXPECT_EQ(bar.explainText, "");
    AppCastingGaugeUICtrlMessage gauge(AppCastingGaugeUICtrlMessage::CtrlType::Decision, 0);
    const std::pair<float, float> powers[] = {{1.7f, 1}, {-0.2f, 0}, {0.4f, 0.4f}};
    for (const auto& [power, stored] : powers) {
        gauge.setResult(power);
        EXPECT_EQ(gauge.result, stored) << power;
    }
}

TEST(AppFishStateMessage, TheBookedCopyOfAShoalKeepsBothKindsAndTheLimits) {
    using State = AppFishStateMessage::State;
    stockTwoFish();
    AppFishStateMessage landed(0, State::PreGet, FishId::akae00);
    EXPECT_EQ(landed.getFishID(1), FishId::Invalid);
    landed.setMultipleFish(0, FishId::akae00, 4);
    landed.setMultipleFish(1, FishId::akae01, 3);
    // Only indices 0 and 1 hold a kind, so this call must leave the kinds at 2. The counts 4 and 3
    // add up to 7, yet the copy is expected to report 5.
    landed.setMultipleFish(2, FishId::akae01, 9);
    landed.setFishLength(12.9f);
    landed.setFishWeight(20000);
    landed.setMedal(5000);

    // The checks below read the copy alone, so they hold whether a limit is applied by the setter
    // or by the copying. The length loses its fraction, 12.9 becoming 12, while 20000 and 5000
    // come down to 10000 and 1000.
    const auto booked = AppFishStateMessage::deepCopy(State::Get, landed);
    EXPECT_EQ(booked.getFisheryKind(), 2);
    EXPECT_EQ(booked.getFishKindCount(1), 3);
    EXPECT_EQ(booked.getFishery(), 5);
    EXPECT_EQ(booked.getFishLength(), 12);
    EXPECT_EQ(booked.getFishWeight(), 10000);
    EXPECT_EQ(booked.getMedal(), 1000);
    // The shoal reads as NORMAL although the table gives its kinds SMALL and GOLD.
    EXPECT_EQ(booked.getFishClassId(), FishClassId::NORMAL);
}

TEST(AppFishStateMessage, ALostFishLeavesAStoneAtItsDropRate) {
    stockTwoFish();
    EXPECT_FALSE(AppFishStateMessage(0, AppFishStateMessage::State::Lost, FishId::akae00).isPrizeUltoraStoneType());
    EXPECT_TRUE(AppFishStateMessage(0, AppFishStateMessage::State::Lost, FishId::akae01).isPrizeUltoraStoneType());
}

}  // namespace
}  // namespace tide
