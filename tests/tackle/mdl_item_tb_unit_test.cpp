/*
 * Checks an item box in two parts: the plain functions that shape its scale and sway, and the unit
 * that plays them over time. The unit grows and settles, can then be picked up, and leaves either
 * when told to or when its life runs out. Times are counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/problems.h"
#include "support/script_test.h"
#include "tackle/mdl_item_tb_unit.h"

namespace tide {
namespace {

using State = MdlItemTBUnit::State;

TEST(ItemBox, GrowsPastItsSizeWobblesDownAndShrinksAway) {
    struct Case {
        float share, in, settle, out;
    };
    // The settle starts where the growth ends short of its peak, and ends at the box's own size.
    const Case cases[]{{0, 0, 18, 17.78f}, {0.5f, 12.73f, 13.94f, 13.69f}, {1, 18, 15, 0}};
    // Each curve takes the share of its own phase, so a row is not one moment of a run. Halfway
    // through, the settle stands at 13.94, below the 15 it ends on, which is the wobble.
    for (const Case& test : cases) {
        EXPECT_NEAR(ItemBox::calcInScale(test.share), test.in, 0.01f) << test.share;
        EXPECT_NEAR(ItemBox::calcSettleScale(test.share), test.settle, 0.01f) << test.share;
        EXPECT_NEAR(ItemBox::calcOutScale(test.share), test.out, 0.01f) << test.share;
    }
    // An angle beyond a full turn either way is brought back by one turn: 7 becomes about 0.717,
    // while 6 is below 6.283 and stays.
    EXPECT_FLOAT_EQ(ItemBox::checkRadi(7), 7 - 2 * Pi);
    EXPECT_FLOAT_EQ(ItemBox::checkRadi(-7), -7 + 2 * Pi);
    EXPECT_FLOAT_EQ(ItemBox::checkRadi(6), 6);
    // The box bobs no further than a tenth of a unit from where it rests.
    EXPECT_EQ(ItemBox::calcSwayPos({1, 0, 2}, {0, 1}), Vec3(1, 0, 2));
    EXPECT_NEAR(glm::distance(ItemBox::calcSwayPos({1, 0, 2}, {Pi / 2, 0.3f}), Vec3(1, 0, 2)), 0.1f * std::sqrt(2.f),
                1e-5f);
}

class MdlItemTBUnitTest : public ScriptTest {
protected:
    MdlItemTBUnitTest() {
        Problems::setEcho(false);
        runFrames(1);
        box->setPos({1, 0, 2});
    }
    ~MdlItemTBUnitTest() override {
        // Takes the recorded problems away so that they do not turn up in a later test.
        Problems::take();
        Problems::setEcho(true);
    }

    Ref<MdlItemTBUnit> box = spawn<MdlItemTBUnit>("ItemBox");
};

TEST_F(MdlItemTBUnitTest, WithoutALifeItWaitsUntilItIsSentOut) {
    EXPECT_TRUE(box->isEnd());
    EXPECT_FALSE(box->isSceneObjectActive());
    // A life of 0 sets no limit: the box can still be picked up after the 600 frames, or ten
    // seconds, below.
    box->startIn(0);
    EXPECT_TRUE(box->isSceneObjectActive());
    EXPECT_FALSE(box->canBePickUP());
    runFrames(40);
    ASSERT_TRUE(box->canBePickUP()) << "half a second grows and settles it";
    EXPECT_NEAR(box->getLocalScale().x, ItemBox::ScaleDef, 0.01f);
    runFrames(600);
    EXPECT_TRUE(box->canBePickUP());
    EXPECT_LE(glm::distance(box->getLocalPosition(), Vec3(1, 0, 2)), 0.15f) << "it sways about its place";

    box->startOut();
    runFrames(30);
    EXPECT_TRUE(box->isEnd());
    EXPECT_FALSE(box->isSceneObjectActive());
    box->startOut();
    EXPECT_TRUE(box->isEnd()) << "a box that has gone cannot go again";
}

TEST_F(MdlItemTBUnitTest, ALifeSendsItOutByItself) {
    box->startIn(1);
    runFrames(40);
    EXPECT_TRUE(box->canBePickUP());
    // 40 and 19 frames make 59, just short of the one second of life; the next two bring it to 61
    // and past the end.
    runFrames(19);
    EXPECT_TRUE(box->canBePickUP()) << "a second from its start";
    runFrames(2);
    EXPECT_EQ(box->getState(), State::Out);
    runFrames(30);
    EXPECT_TRUE(box->isEnd());
}

}  // namespace
}  // namespace tide
