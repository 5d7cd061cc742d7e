/*
 * Drives a ContentScroll through left and right moves and checks what it shows, where it puts its
 * windows and what it reports. The fixture's callbacks append to three vectors, so a test starts a
 * move, steps it with runScroll and then compares the record. A move reports twice: once on
 * arrival, with its direction and new centre, and once when the swing after it ends. Nothing
 * clears the vectors, so the moves of one test add up in order.
 */
#include <gmock/gmock.h>

#include "support/script_test.h"
#include "ui/widgets/content_scroll.h"

namespace tide {
namespace {

/// A scroller over five contents, and what it told its owner.
class ContentScrollTest : public ScriptTest, public Object {
protected:
    struct Moved {
        int window;
        float x, y;
    };

    // The callbacks write into the fixture, so the scroller must not outlive it. Passing false
    // leaves the last callback empty, which differs from one that hears the swing end and ignores
    // it.
    ContentScroll make(float boundTime, bool hearsBoundEnd = true) {
        return {5,
                0,
                boundTime,
                {this,
                 [this](int window, float x, float y) {
                     moves.push_back({window, x, y});
                 }},
                {this, [this](bool right, int centre) { scrollEnds.emplace_back(right, centre); }},
                hearsBoundEnd
                    ? ContentScroll::BoundEndedCallback{this, [this](int centre) { boundEnds.push_back(centre); }}
                    : ContentScroll::BoundEndedCallback{}};
    }
    /// Runs frames, stepping the scroller in each, until it has settled or a second has gone.
    int runScroll(ContentScroll& scroll) {
        // The first frame runs even if isScrolling is already false. The cap of 60 lets the call
        // return for a scroller that never settles.
        int frames = 0;
        for (; frames < 60 && (frames == 0 || scroll.isScrolling()); ++frames) {
            runFrames(1);
            scroll.update();
        }
        return frames;
    }
    static std::vector<int> shown(const ContentScroll& scroll) {
        return {scroll.getContentIndex(0), scroll.getContentIndex(1), scroll.getContentIndex(2)};
    }

    std::vector<Moved> moves;
    std::vector<std::pair<bool, int>> scrollEnds;
    std::vector<int> boundEnds;
};

TEST_F(ContentScrollTest, EachMoveShowsTheContentsAroundTheNewCentreWrappingRound) {
    ContentScroll scroll = make(0.2f);
    EXPECT_EQ(shown(scroll), (std::vector{4, 0, 1}));
    // One scroller makes all four moves from centre 0: right to 1, then left to 0, 4 and 3. Going
    // below 0 lands on the last of the five contents, and the neighbours wrap alike, so centre 4
    // shows 3, 4, 0.
    const struct {
        bool right;
        std::vector<int> expected;
    } moves[] = {{true, {0, 1, 2}}, {false, {4, 0, 1}}, {false, {3, 4, 0}}, {false, {2, 3, 4}}};
    for (const auto& move : moves) {
        scroll.startScroll(move.right);
        runScroll(scroll);
        EXPECT_EQ(shown(scroll), move.expected) << move.right;
    }
    EXPECT_EQ(scrollEnds, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}, {false, 4}, {false, 3}}));
    EXPECT_EQ(boundEnds, (std::vector{1, 0, 4, 3}));
    EXPECT_FALSE(scroll.isContentMinIndex());
    EXPECT_EQ(scroll.getContentIndex(3), 0) << "past the last window";
}

TEST_F(ContentScrollTest, TheWindowThatWrapsTravelsOutOfSightAndTheCentreSwingsBack) {
    ContentScroll scroll = make(0.2f);
    scroll.startScroll(true);
    runScroll(scroll);
    std::vector<float> leaving, swing;
    for (const Moved& move : moves) {
        if (move.window == 0 && move.y != 0)
            leaving.push_back(move.x);
        else if (move.window == 1 && move.y == 0 && scrollEnds.size() == 1 && move.x > 0)
            swing.push_back(move.x);
    }
    ASSERT_FALSE(leaving.empty());
    // Strictly between the two outer places the window would cross the view, so each such step
    // must carry the hidden height.
    for (const Moved& move : moves) {
        if (move.window == 0 && move.x > -1600 && move.x < 1600)
            EXPECT_EQ(move.y, ContentScroll::WRAP_HIDDEN_Y) << "the window going round is never seen on its way";
    }
    EXPECT_THAT(leaving, testing::Each(testing::Ge(-1600)));
    EXPECT_EQ(scroll.getCenterWindowPosInfo()._posX, 0);
    EXPECT_EQ(ContentScroll::DISP_POS_INFOS[2]._posX, 1600) << "where the window on the left went";
    ASSERT_FALSE(swing.empty());
    EXPECT_LE(*std::ranges::max_element(swing), 50.0f);
    EXPECT_GT(*std::ranges::max_element(swing), 40.0f) << "the swing reaches nearly its full distance";
}

TEST_F(ContentScrollTest, WithoutASwingTheMoveEndsInTheFrameItArrives) {
    ContentScroll scroll = make(0);
    scroll.startScroll(false);
    const int frames = runScroll(scroll);
    EXPECT_EQ(boundEnds, std::vector{4});
    EXPECT_EQ(scrollEnds.size(), 1u);
    EXPECT_LE(frames, 20) << "0.3 s at 60 frames a second, and not one frame more";
    EXPECT_FALSE(scroll.isScrolling());
}

TEST_F(ContentScrollTest, WithNobodyToHearTheSwingEndItStaysScrollingAndDoesNothingMore) {
    ContentScroll scroll = make(0.1f, false);
    scroll.startScroll(true);
    // Only the 60-frame cap ends this run, since isScrolling stays true. The count taken
    // afterwards shows that one more update moves no window.
    runScroll(scroll);
    EXPECT_TRUE(scroll.isScrolling());
    const size_t heard = moves.size();
    runFrames(1);
    scroll.update();
    EXPECT_EQ(moves.size(), heard);
}

TEST_F(ContentScrollTest, ASimulatedMoveEndsAtOnceWithEveryWindowInPlace) {
    ContentScroll scroll = make(0.2f);
    scroll.startSimulateScroll(true);
    EXPECT_FALSE(scroll.isScrolling());
    EXPECT_EQ(shown(scroll), (std::vector{0, 1, 2}));
    // No frame runs and update is not called here, so the moves and both reports come from inside
    // startSimulateScroll.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].x, 1600) << "the left window, sent round to the right";
    EXPECT_EQ(scrollEnds.size(), 1u);
    EXPECT_EQ(boundEnds, std::vector{1});
}

TEST(ContentScroll, OneContentIsBothTheFirstAndTheLast) {
    const struct {
        int count;
        bool min, max;
    } cases[] = {{1, true, true}, {5, true, false}};
    for (const auto& c : cases) {
        // With a single content, index 0 is the first and also the last. No scroll is started, so
        // the callbacks can stay empty.
        const ContentScroll scroll(c.count, 0, 0.2f, {}, {}, {});
        EXPECT_EQ(scroll.isContentMinIndex(), c.min) << c.count;
        EXPECT_EQ(scroll.isContentMaxIndex(), c.max) << c.count;
    }
}

}  // namespace
}  // namespace tide
