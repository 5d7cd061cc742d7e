/*
 * Checks how a catch record answers for its longest and heaviest fish, first from its own list of
 * catches and then with a best carried over from an earlier score. Catches go in one by one, and
 * the questions about index, size, fish and totals are asked afterwards. Each case starts from a
 * fresh record, so no catch or resumed best leaks into the next.
 */
#include <gtest/gtest.h>

#include "play/seat/catch_record.h"

namespace tide {
namespace {

using enum FishId;

TEST(CatchRecord, KeepsOnlyOrdinaryFishAndFindsTheLaterOfEqualBests) {
    CatchRecord record;
    EXPECT_EQ(record.getCatchFishInfoLengthIdx(), -1);
    EXPECT_EQ(record.getCatchFishInfoLengthMax(), 0);
    EXPECT_EQ(record.getCatchFishInfoWeight_FishID(), Invalid);

    // Both carry sizes and points above those of the later fish, so a wrongly kept one would show
    // up in the bests and in the point total.
    record.addCatchFishInfo({Invalid, 99, 99, 5});
    record.addCatchFishInfo({FishId(0x3000148), 99, 99, 5});
    EXPECT_EQ(record.getCatchFishInfoLengthIdx(), -1) << "a fish outside the ordinary range is not recorded";

    record.addCatchFishInfo({akae00, 40, 2.5f, 10});
    record.addCatchFishInfo({hugu00, 40, 1.0f, 20});
    // Its weight is left out of the sum, 2.5 + 1.0 = 3.5, but its points still count: 10 + 20 + 30
    // = 60.
    record.addCatchFishInfo({buri00, 30, -1, 30});
    EXPECT_EQ(record.getCatchFishInfoLengthIdx(), 1) << "of two equally long fish, the later";
    EXPECT_EQ(record.getCatchFishInfoLength_FishID(), hugu00);
    EXPECT_EQ(record.getCatchFishInfoWeightIdx(), 0);
    EXPECT_FLOAT_EQ(record.getCatchFishInfoWeight(), 2.5f);
    EXPECT_FLOAT_EQ(record.getCatchFishInfoWeightAll(), 3.5f) << "a weight below zero counts as none";
    EXPECT_EQ(record.getCatchFishClassPointAll(), 60);

    record.clearCatchFishInfoList();
    EXPECT_EQ(record.getCatchFishInfoWeightIdx(), -1);
}

TEST(CatchRecord, AResumedBestStandsUntilItIsBeaten) {
    struct Case {
        const char* what;
        std::vector<float> caught;
        float answer;
        FishId fish;
        // Whether hugu00 still answers for length after one more, tiny catch.
        bool isKept;
    };
    const Case cases[]{
        {"nothing caught yet", {}, 80, hugu00, true},
        {"a smaller catch", {70}, 80, hugu00, true},
        {"an equal catch beats it", {80}, 80, akae00, false},
        {"a bigger catch", {60, 90}, 90, akae00, false},
    };
    for (const Case& test : cases) {
        CatchRecord record;
        record.resumeTaikaiScore(12345, hugu00, 80);
        for (const float size : test.caught)
            record.addCatchFishInfo({akae00, size, size, 0});
        EXPECT_FLOAT_EQ(record.getCatchFishInfoLengthMax(), test.answer) << test.what;
        EXPECT_EQ(record.getCatchFishInfoWeight_FishID(), test.fish) << test.what;
        // Once beaten it is gone: a later question about the other measure answers from the list alone.
        record.addCatchFishInfo({buri00, 1, 1, 0});
        EXPECT_EQ(record.getCatchFishInfoLength_FishID() == hugu00, test.isKept) << test.what;
        EXPECT_FLOAT_EQ(record.getResumeTaikaiScore(), 10000) << "the score is kept within its bounds";
    }

    CatchRecord empty;
    // The score is raised to the lower bound, 0, and the size of 0 discards the fish named with
    // it.
    empty.resumeTaikaiScore(-5, hugu00, 0);
    EXPECT_EQ(empty.getCatchFishInfoWeight(), 0) << "a resumed best of nothing is dropped";
    EXPECT_EQ(empty.getCatchFishInfoWeight_FishID(), Invalid);
    EXPECT_EQ(empty.getResumeTaikaiScore(), 0);
}

}  // namespace
}  // namespace tide
