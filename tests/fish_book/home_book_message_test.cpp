/*
 * Checks the home book's control message by itself: asking whether a fish can be tapped gives no
 * when no book is open, and setting up a reward replaces the list.
 */
#include <gtest/gtest.h>

#include "messages/home/home_book_messages.h"
#include "support/engine_test.h"

namespace tide {
namespace {

class HomeBookMessage : public EngineTest {};

TEST_F(HomeBookMessage, NoOpenBookTakesTapsAndARewardIsOneItemOfItsFish) {
    EXPECT_FALSE(AppHomeBookCtrlMessage::sendMsg_CanTapFish());

    AppHomeBookCtrlMessage message;
    // An item of another fish goes in first; were the new one merely appended, the size would be
    // 2.
    message._getRewardDatas.push_back({{9, 9, 9}, 99, FishId::shrk00});
    message.setupGetReward(FishId::kakr00, 1, 2, 3, 10);
    EXPECT_EQ(message.getMsgType(), AppHomeBookCtrlMessage::MsgType::GetReward);
    ASSERT_EQ(message.getGetRewardDatas().size(), 1u);
    EXPECT_EQ(message.getGetRewardDatas()[0]._medal, 10);
    EXPECT_EQ(message.getGetRewardDatas()[0]._fishId, FishId::kakr00);
    EXPECT_EQ(message.getGetRewardDatas()[0]._pos, Vec3(1, 2, 3));
}

}  // namespace
}  // namespace tide
