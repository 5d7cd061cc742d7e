/*
 * Checks the rules behind the arcade's presentations that can be worked out without running the
 * game: which sound, text, effect or panel belongs to a value, and where a cut-in or a light is
 * placed. The functions under test are called directly with plain values, with no scene and no
 * save. Most tests walk a table of cases chosen at the edges of a rule, and print the failing
 * input beside the result.
 */
#include <gtest/gtest.h>

#include "arcade/menu/mobile_fishing_menu_ui.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/fang_get_ui.h"
#include "arcade/presentation/fish_get_ui_controller.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "arcade/result/result_ui.h"
#include "arcade/result/result_windows.h"
#include "support/near.h"

namespace tide {
namespace {

// The cases sit on both sides of each step: 9 medals still have the lowest sound and 10 the next,
// 29 the middle one and 30 the loudest.
TEST(CatchSounds, TheMedalsChinkLouderForALargerPrize) {
    const struct {
        int medal;
        SoundSe expected;
    } cases[] = {{0, SoundSe::arc_st_se_medal_get0},
                 {9, SoundSe::arc_st_se_medal_get0},
                 {10, SoundSe::arc_st_se_medal_get1},
                 {29, SoundSe::arc_st_se_medal_get1},
                 {30, SoundSe::arc_st_se_medal_get2}};
    for (const auto& c : cases)
        EXPECT_EQ(FishGetUIController::medalSE(c.medal), c.expected) << c.medal;
}

// Three and four fish share a call. Six is not treated as five: outside 2 to 5 the answer is
// Invalid, which the caller must take as no call.
TEST(CatchSounds, SeveralFishAtOnceHaveACallOfTheirOwnUpToFive) {
    const struct {
        int total;
        SoundVoice expected;
    } cases[] = {{1, SoundVoice::Invalid},
                 {2, SoundVoice::vo_arc_fish_get_small_000},
                 {3, SoundVoice::vo_arc_fish_get_small_001},
                 {4, SoundVoice::vo_arc_fish_get_small_001},
                 {5, SoundVoice::vo_arc_fish_get_small_002},
                 {6, SoundVoice::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(FishGetUIController::multiCatchVoice(c.total), c.expected) << c.total;
}

TEST(CatchSounds, EachClassHasItsCallAndTheHammerHasNone) {
    using C = FishGetClassId;
    EXPECT_EQ(FishGetUIController::fishGetVoices(C::GREAT).front(), SoundVoice::vo_arc_fish_get_great);
    EXPECT_EQ(FishGetUIController::fishGetVoices(C::KEY).front(), SoundVoice::vo_arc_fish_get_normal);
    // An empty list means the class has no call, so code that picks from the list has to check for
    // that first.
    EXPECT_TRUE(FishGetUIController::fishGetVoices(C::TONKACHI).empty());
    EXPECT_EQ(FishGetUIController::FISHGET_SES[toIndex(C::TONKACHI)], SoundSe::Invalid);
    // A legend's treasure call comes three times in four.
    const auto legend = FishGetUIController::fishGetVoices(C::LEGEND);
    // The weighting is done by repetition: the list has four entries and three are the same call,
    // so an even pick gives it 3 times in 4.
    EXPECT_EQ(std::ranges::count(legend, SoundVoice::vo_arc_fish_get_otakara), 3);
    EXPECT_EQ(legend.size(), 4u);
}

// Positions are measured from the middle of the screen. Half of 1920 is 960, and a cut-in 400 wide
// needs 200 on each side, so its centre may go as far as 960 - 200 = 760. At 2400 wide the left
// edge is put at -960, which gives -960 + 1200 = 240. The notched area loses 100 at the top: 980 -
// 540 = 440, less half the height of 50, is 390, while the bottom limit stays at -540 + 50 = -490.
TEST(HookCutIn, StaysInsideTheSafeArea) {
    const SafeAreaClamp full{{1920, 1080}, {0, 0}, {1920, 1080}, {1920, 1080}};
    const SafeAreaClamp notched{{1920, 1080}, {0, 0}, {1920, 980}, {1920, 1080}};
    const struct {
        const SafeAreaClamp* area;
        Vec2 position, size, expected;
    } cases[] = {
        {&full, {0, 0}, {400, 100}, {0, 0}},
        {&full, {900, 0}, {400, 100}, {760, 0}},
        {&full, {-900, 0}, {400, 100}, {-760, 0}},
        {&full, {300, 0}, {2400, 100}, {240, 0}},  // wider than the screen: the left edge on the left edge
        {&notched, {0, 600}, {400, 100}, {0, 390}},
        {&notched, {0, -600}, {400, 100}, {0, -490}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.area->clamp(c.position, c.size), c.expected) << c.position.x << "," << c.position.y;
}

// The curve is an offset that counts in full halfway through the flight and not at all at the end.
// Its length is 0.7 of the distance, here 7 for 10, and it points 20 degrees off straight back. At
// the midpoint x is 5 - 6.58 = -1.58, so the light first swings behind its start. The flag mirrors
// the curve to the other side.
TEST(FangItem, TheLightBulgesAsideAndArrivesExactly) {
    const Vec3 start(0), end(10, 0, 0);
    const Vec3 curve = fangLightCurve(start, end, false);
    EXPECT_NEAR(glm::length(curve), 7, 1e-4f);
    EXPECT_TRUE(isNear(fangLightPosition(start, end, curve, 1), end));
    const Vec3 half = fangLightPosition(start, end, curve, 0.5f);
    EXPECT_NEAR(half.x, 5 - 7 * std::cos(glm::radians(20.f)), 1e-3f);
    EXPECT_NEAR(std::abs(half.z), 7 * std::sin(glm::radians(20.f)), 1e-3f);
    EXPECT_NEAR(fangLightCurve(start, end, true).z, -curve.z, 1e-4f);
    // Where the flight has no length the light stays put.
    EXPECT_TRUE(isNear(fangLightPosition(start, start, fangLightCurve(start, start, true), 0.5f), start));
}

// Kinds without an alert of their own give nullopt, so callers must be ready for no answer. Where
// there is one, the mapping has to lead back to the same message kind.
TEST(Alerts, ThePlaysKindsMapOntoTheAlertsOwn) {
    using M = AppAlertUICtrlMessage::AlertType;
    using A = AlertUIController::AlertType;
    const struct {
        M message;
        std::optional<A> expected;
    } cases[] = {{M::Monster, A::Monster},   {M::Great, A::Great},         {M::WonderShadowMore, A::WonderShadowMore},
                 {M::GreatAdd, A::GreatAdd}, {M::Maboroshi, A::Maboroshi}, {M::SpecialShadow, std::nullopt},
                 {M::Invalid, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(AlertUIController::fromMessageType(c.message), c.expected) << static_cast<int>(c.message);
        if (c.expected)
            EXPECT_EQ(AlertUIController::toMessageType(*c.expected), c.message);
    }
}

TEST(ResultNumbers, AreGroupedAndRedBelowZero) {
    EXPECT_EQ(resultMedalText(12345), "12,345");
    EXPECT_EQ(resultMedalText(-20), "<color=#ff5655>-20</color>");
    // With the flag set a row carries its white in the text itself, even at 0; without it the text
    // has no colour tag. Below zero the red takes the place of the white.
    EXPECT_EQ(resultRowMedalText(0, true), "<color=#ffffff>0</color>");
    EXPECT_EQ(resultRowMedalText(1500, false), "1,500");
    EXPECT_EQ(resultRowMedalText(-3, true), "<color=#ff5655>-3</color>");
}

// A sixtieth of a second at 150 a second is 2.5 and counts as 2. A six-hundredth is 0.25, which
// would leave the count standing still, so the step is raised to 1, even when no time has passed.
TEST(ResultNumbers, TheCountMovesAtLeastOneAFrame) {
    EXPECT_EQ(ResultScoreRankUI::countStep(1.f / 60, 150), 2);
    EXPECT_EQ(ResultScoreRankUI::countStep(1.f / 600, 150), 1);
    EXPECT_EQ(ResultScoreRankUI::countStep(0, 150), 1);
}

TEST(ResultNumbers, FireworksGrowWithTheRank) {
    using P = ResultUI::ParticleType;
    EXPECT_EQ(ResultUI::fireworksFor(ScoreRank::SRank), P::Fireworks_L);
    EXPECT_EQ(ResultUI::fireworksFor(ScoreRank::BRank), P::Fireworks_M);
    EXPECT_EQ(ResultUI::fireworksFor(ScoreRank::CRank), P::Fireworks_S);
    // The lowest rank here has no fireworks at all, so the result is optional and must be checked
    // before an effect is started.
    EXPECT_EQ(ResultUI::fireworksFor(ScoreRank::DRank), std::nullopt);
}

TEST(PlayMenu, ChoosesTheCardsOfTheStagesOpenLevel) {
    constexpr std::string_view Prefix = "download/_res_/ui/mobile/screenm/m_000/prefabs/Pf_Mobile_Menu_FishList_";
    // Ship's level 5 takes the card named LvMax, and level 6, past the end, falls back to the
    // first card, as Sango does at 0. Otakara gets its LvMax card at level 3 already, where Ship
    // still has one numbered 3.
    const struct {
        ArcadeStageId stage;
        int level;
        std::string expected;
    } cases[] = {{ArcadeStageId::Ship, 3, "Ship_Lv3"},
                 {ArcadeStageId::Ship, 5, "Ship_LvMax"},
                 {ArcadeStageId::Ship, 6, "Ship_Lv1"},
                 {ArcadeStageId::Sango, 0, "Sango_Lv1"},
                 {ArcadeStageId::Otakara, 3, "Otakara_LvMax"}};
    for (const auto& c : cases)
        EXPECT_EQ(MobileFishingMenuUI::getMedalListPath(c.stage, c.level),
                  fmt::format("{}{}_Lay_ScreenM", Prefix, c.expected))
            << enumName(c.stage) << " " << c.level;
    EXPECT_EQ(MobileFishingMenuUI::getMedalListPath(ArcadeStageId::Kodai, 1), "");
}

TEST(PlayMenu, EachCardCountsItsOwnClasses) {
    using W = MobileFishingMenuMedalWindow::WindowType;
    using F = FishClassId;
    // A class belongs to a card by an explicit rule and not by likeness: SUPER is not counted
    // among the normal fish, nor an ordinary MONSTER on the gold monster's card. Base and Invalid
    // do not count even a NORMAL fish.
    const struct {
        W window;
        F fishClass;
        bool expected;
    } cases[] = {{W::Normal, F::SMALL, true},        {W::Normal, F::SUPER, false},        {W::Great, F::GREAT, true},
                 {W::Treasure, F::SHACHIHOKO, true}, {W::GoldMonster, F::MONSTER, false}, {W::Base, F::NORMAL, false},
                 {W::Invalid, F::NORMAL, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MobileFishingMenuMedalWindow::checkFishClass(c.window, c.fishClass), c.expected)
            << enumName(c.window) << " " << enumName(c.fishClass);
}

}  // namespace
}  // namespace tide
