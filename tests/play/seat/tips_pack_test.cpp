#include <gtest/gtest.h>

#include "play/seat/tips_pack.h"

namespace tide {
namespace {

using Up = TipsPack::UpType;
using Kind = TipsPack::Kind;
using enum ArcadeTipsId;

// A step that the timers count exactly.
constexpr float Frame = 0.25f;

/// Runs a pack frame by frame, and notes what it showed in each.
std::vector<std::pair<Up, ArcadeTipsId>> play(TipsPack& pack, float seconds) {
    std::vector<std::pair<Up, ArcadeTipsId>> frames;
    for (float time = 0; time < seconds - Frame / 2; time += Frame) {
        const Up up = pack.update(Frame);
        frames.emplace_back(up, pack.TipsType());
    }
    return frames;
}

/// The second at which each stretch of the same answer begins, as (second, answer, hint).
std::vector<std::tuple<float, Up, ArcadeTipsId>> stretches(const std::vector<std::pair<Up, ArcadeTipsId>>& frames) {
    std::vector<std::tuple<float, Up, ArcadeTipsId>> starts;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        if (frame == 0 || frames[frame] != frames[frame - 1])
            starts.emplace_back(float(frame + 1) * Frame, frames[frame].first, frames[frame].second);
    }
    return starts;
}

TEST(TipsPack, ABasicHintComesUpAfterItsWaitAndStays) {
    TipsPack pack({Basic_RodDirection});
    using Stretch = std::tuple<float, Up, ArcadeTipsId>;
    EXPECT_EQ(stretches(play(pack, 30)),
              (std::vector<Stretch>{{0.25f, Up::Wait, Basic_RodDirection}, {5.0f, Up::Disp, Basic_RodDirection}}));

    // A restart waits the whole time again before it shows.
    pack.initAll();
    EXPECT_EQ(pack.update(Frame), Up::Disp) << "one basic hint once shown stays shown";
}

TEST(TipsPack, AdviceShowsEachHintOnceAndEnds) {
    TipsPack pack({SP_GoldFloat, Advice_Medal}, Kind::Advice2);
    using Stretch = std::tuple<float, Up, ArcadeTipsId>;
    const std::vector<Stretch> shown = stretches(play(pack, 12));
    // Each hint is up for three seconds, with a second between them; the step that moves on still answers Disp.
    EXPECT_EQ(shown, (std::vector<Stretch>{{0.25f, Up::Disp, SP_GoldFloat},
                                           {3.25f, Up::Disp, Advice_Medal},
                                           {3.5f, Up::Wait, Advice_Medal},
                                           {4.25f, Up::Disp, Advice_Medal},
                                           {7.25f, Up::Finish, SP_GoldFloat}}));
    EXPECT_EQ(TipsPack().update(Frame), Up::Finish) << "an empty pack is over at once";
}

TEST(TipsPack, SeveralBasicHintsTakeTurnsAndTheSwingHintStaysLonger) {
    TipsPack pack({Basic_RodSwing, Basic_Reel});
    using Stretch = std::tuple<float, Up, ArcadeTipsId>;
    const std::vector<Stretch> shown = stretches(play(pack, 26));
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[1], (Stretch{5.0f, Up::Disp, Basic_RodSwing}));
    EXPECT_EQ(shown[2], (Stretch{15.0f, Up::Disp, Basic_Reel})) << "the swing hint is up for ten seconds";
    EXPECT_EQ(shown[3], (Stretch{15.25f, Up::Wait, Basic_Reel}));
    EXPECT_EQ(shown[4], (Stretch{16.0f, Up::Disp, Basic_Reel}));
    EXPECT_EQ(shown[5], (Stretch{19.0f, Up::Disp, Basic_RodSwing})) << "the others for three, and round again";
}

TEST(TipsPack, APadInHandSwapsTheHintsThatHaveAVariant) {
    TipsPack pack({Basic_Reel, Basic_RodSelect});
    EXPECT_FALSE(pack.checkCtrlSupport(false)) << "already the variant for a pad apart";
    EXPECT_TRUE(pack.checkCtrlSupport(true));
    EXPECT_EQ(pack.TipsType(), Basic_ReelHandHeld);
    EXPECT_TRUE(pack.checkCtrlSupport(false));
    EXPECT_EQ(pack.TipsType(), Basic_Reel);

    TipsPack plain({Basic_RodSelect});
    EXPECT_FALSE(plain.checkCtrlSupport(true));
    EXPECT_EQ(plain.TipsType(), Basic_RodSelect);
}

}  // namespace
}  // namespace tide
