#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "fish_book/book/home_book_book_layout_ui.h"
#include "fish_book/shelf/home_book_top_stage_books_ui.h"
#include "fish_book/spreads/home_book_spread_info_ui.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "home/frame/home_footer_buttons_ui.h"
#include "home/select_stage/home_select_stage_stage_button_ui.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

using Quad = std::array<Vec2, 4>;

/// A part of a UI object's rectangle (given as fractions of it), as drawn: turned with it.
Quad screenPartOf(const SceneObject& object, Rect part) {
    return {screenPointOf(object, part.min()), screenPointOf(object, {part.x, part.max().y}),
            screenPointOf(object, part.max()), screenPointOf(object, {part.max().x, part.y})};
}

// The glove in its picture: the finger up to the tip at the top, the palm with the thumb below it.
constexpr Rect FingerPart{0.34f, 0.5f, 0.2f, 0.48f};
constexpr Rect PalmPart{0.04f, 0.02f, 0.94f, 0.53f};
constexpr Vec2 TipPoint{0.44f, 0.98f};

/// Whether a turned four-sided shape and an upright rectangle share any pixel: no axis of either parts them.
bool overlap(const Quad& quad, const Rect& rect) {
    const Quad box = {rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
    const auto parted = [&](Vec2 axis) {
        float quadLow = INFINITY, quadHigh = -INFINITY, boxLow = INFINITY, boxHigh = -INFINITY;
        for (int corner = 0; corner < 4; ++corner) {
            quadLow = std::min(quadLow, glm::dot(quad[corner], axis));
            quadHigh = std::max(quadHigh, glm::dot(quad[corner], axis));
            boxLow = std::min(boxLow, glm::dot(box[corner], axis));
            boxHigh = std::max(boxHigh, glm::dot(box[corner], axis));
        }
        return quadHigh <= boxLow || boxHigh <= quadLow;
    };
    const Vec2 along = quad[1] - quad[0];
    const Vec2 across = quad[3] - quad[0];
    return !parted({1, 0}) && !parted({0, 1}) && !parted({-along.y, along.x}) && !parted({-across.y, across.x});
}

std::string describe(const Quad& quad) {
    return fmt::format("({:.0f} {:.0f}) ({:.0f} {:.0f}) ({:.0f} {:.0f}) ({:.0f} {:.0f})", quad[0].x, quad[0].y,
                       quad[1].x, quad[1].y, quad[2].x, quad[2].y, quad[3].x, quad[3].y);
}

std::string describe(const Rect& rect) {
    return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", rect.x, rect.y, rect.max().x, rect.max().y);
}

float distance(Vec2 point, const Rect& rect) {
    return glm::length(point - glm::clamp(point, rect.min(), rect.max()));
}

float distance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float along =
        glm::dot(way, way) > 0 ? glm::clamp(glm::dot(point - from, way) / glm::dot(way, way), 0.f, 1.f) : 0;
    return glm::length(point - (from + way * along));
}

/// Whether a turned four-sided shape covers any of a control, taken as round at its ends as the game's buttons,
/// tabs and badges are drawn: the points within half its shorter side of the line along its middle.
bool coversControl(const Quad& quad, const Rect& control) {
    const float radius = std::min(control.width, control.height) / 2;
    const Vec2 reach = (control.size() - Vec2(2 * radius)) / 2.f;
    const Vec2 from = control.center() - reach;
    const Vec2 to = control.center() + reach;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const auto inside = [&](Vec2 point) {
        for (int side = 0; side < 4; ++side) {
            const Vec2 a = quad[side], b = quad[(side + 1) % 4];
            const Vec2 c = quad[(side + 2) % 4];
            if (cross(b - a, point - a) * cross(b - a, c - a) < 0)
                return false;
        }
        return true;
    };
    if (inside(from) || inside(to))
        return true;
    for (int side = 0; side < 4; ++side) {
        const Vec2 a = quad[side], b = quad[(side + 1) % 4];
        const bool crosses = cross(b - a, from - a) * cross(b - a, to - a) < 0 &&
                             cross(to - from, a - from) * cross(to - from, b - from) < 0;
        if (crosses ||
            std::min({distance(a, from, to), distance(b, from, to), distance(from, a, b), distance(to, a, b)}) < radius)
            return true;
    }
    return false;
}

/// Every text in sight under an object, by the place of its letters.
std::vector<std::pair<std::string, Rect>> wordsUnder(const SceneObject& object) {
    std::vector<std::pair<std::string, Rect>> words;
    for (const Ref<Text>& text : object.getComponentsInChildren<Text>()) {
        if (!text->getPlainText().empty() && text->getLayout().characters.size() > 0)
            words.emplace_back(text->getPlainText(), lettersPlaceOf(*text));
    }
    return words;
}

/// What a hand points at, and the words about it that the player must still read.
struct Pointed {
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> wordHolders;
    std::vector<Ref<SceneObject>> neighbours;  ///< Controls beside the target, which the hand leaves wholly in sight.
};

template <class T>
Ref<T> only(std::function<bool(const T&)> isIt = {}) {
    for (const Ref<T>& found : World::get().findComponents<T>())
        if (!isIt || isIt(*found))
            return found;
    return nullptr;
}

Pointed rodIcon(AppDef::RodType type) {
    Pointed pointed;
    for (const Ref<PlayerRodSelectIconUI>& icon : World::get().findComponents<PlayerRodSelectIconUI>()) {
        if (!icon->getSceneObject()->isActiveInHierarchy())
            continue;
        if (icon->getRodType() == type)
            pointed.target = icon->getSceneObject();
        else
            pointed.neighbours.push_back(icon->getSceneObject());
        // The price of every rod in the strip, not only the one pointed at.
        pointed.wordHolders.push_back(icon->getSceneObject());
    }
    return pointed;
}

// A lean turns the finger nearer to whichever of upright and straight down is nearer, and never past it.
TEST(TutorialHandPlace, ALeanTurnsTheFingerTowardsTheNearerUpright) {
    const struct {
        float degrees, lean, expected;
    } cases[] = {{68, 40, 28},     {68, 90, 0},    {-80, 30, -50},   {125, 30, 155},
                 {-125, 30, -155}, {125, 90, 180}, {-125, 90, -180}, {30, 0, 30}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(leanTowardsUpright(c.degrees, c.lean), c.expected) << c.degrees << " leaning " << c.lean;
}

struct HandCase {
    std::string step;
    std::vector<std::string> before;  ///< What the player does at that step before the hand is looked at.
    std::function<Pointed()> find;
    bool isPressing = false;  ///< The finger presses on the control, as on the reel that it turns.
};

// At every point of the new player's road where the teaching hand shows, it points at its control from beside it:
// its tip at the control's edge, the rest of it off the control and off the controls beside it, and no word or number
// about it under any of it. On the reel the finger presses and turns, and leaves the reel's name in sight.
TEST(TutorialHandPlace, TheHandStandsBesideWhatItPointsAt) {
    const std::vector<HandCase> cases = {
        {"Phase1_1_2_tap", {}, [] { return rodIcon(AppDef::RodType::Normal); }},
        {"Phase1_5_2_reel",
         {},
         [] {
             const Ref<ReelButtonUI> reel = only<ReelButtonUI>();
             return reel ? Pointed{reel->getSceneObject(), {reel->getSceneObject()}} : Pointed{};
         },
         true},
        {"Phase1_8_3_tap", {}, [] { return rodIcon(AppDef::RodType::Super); }},
        {"Phase2_2_2_tap",
         {},
         [] {
             const Ref<SkillButtonUI> skill = only<SkillButtonUI>();
             return skill ? Pointed{skill->getSceneObject(), {skill->getSceneObject()}} : Pointed{};
         }},
        {"Phase5_14_startStage",
         {},
         [] {
             const Ref<HomeSelectStageStageButtonUI> card = only<HomeSelectStageStageButtonUI>();
             return card ? Pointed{card->getSceneObject()->find("StageButton"), {card->getSceneObject()}} : Pointed{};
         }},
        {"Phase6_3_fishBook_button",
         {},
         [] {
             // The book's tab, lifted above the dimmed screen; the words of every tab and balloon of the footer.
             const Ref<HomeFooterButtonUI> tab = only<HomeFooterButtonUI>(
                 [](const HomeFooterButtonUI& tab) { return tab.getSceneObject()->getObjectName() == "Slot3"; });
             const Ref<HomeFooterButtonsUI> footer = only<HomeFooterButtonsUI>();
             return tab && footer ? Pointed{tab->getSceneObject(), {tab->getSceneObject(), footer->getSceneObject()}}
                                  : Pointed{};
         }},
        {"Phase6_4_fishBook_Sango",
         {},
         [] {
             const Ref<HomeBookTopStageBookUI> book = only<HomeBookTopStageBookUI>(
                 [](const HomeBookTopStageBookUI& book) { return book.getArcadeStage() == ArcadeStageId::Sango; });
             return book ? Pointed{book->getSceneObject()->find("Cover"), {book->getSceneObject()}} : Pointed{};
         }},
        {"Phase6_6_fishBook_play",
         {},
         [] {
             const Ref<HomeBookBookLayoutUI> page = only<HomeBookBookLayoutUI>();
             return page ? Pointed{page->getSceneObject()->findChildRecursion("GetAll"), {page->getSceneObject()}}
                         : Pointed{};
         }},
        {"Phase6_6_fishBook_play",
         {"tap GetAll", "until button Button1 600", "tap Button1", "wait 60"},
         [] {
             // The back button in the corner, and beside it the fish of the book's count.
             const Ref<HomeBookBookLayoutUI> page = only<HomeBookBookLayoutUI>();
             const Ref<HomeBookSpreadCatchBoardUI> count = only<HomeBookSpreadCatchBoardUI>(
                 [](const HomeBookSpreadCatchBoardUI& board) { return board.getSceneObject()->isActiveInHierarchy(); });
             return page && count ? Pointed{page->getSceneObject()->findChildRecursion("Back"),
                                            {page->getSceneObject()},
                                            {count->getSceneObject()->find("Fish")}}
                                  : Pointed{};
         }},
        {"Phase6_6_fishBook_play",
         {"tap Back", "wait 60"},
         [] {
             // Out of the book, home's own tab, with every word of the footer, the names on the shelf above it and
             // the tabs at either side.
             const auto tab = [](const char* name) {
                 const Ref<HomeFooterButtonUI> found = only<HomeFooterButtonUI>(
                     [&](const HomeFooterButtonUI& tab) { return tab.getSceneObject()->getObjectName() == name; });
                 return found ? found->getSceneObject() : nullptr;
             };
             const Ref<HomeFooterButtonsUI> footer = only<HomeFooterButtonsUI>();
             const Ref<HomeBookTopStageBooksUI> shelf = only<HomeBookTopStageBooksUI>();
             return footer && shelf ? Pointed{tab("Slot2"),
                                              {footer->getSceneObject(), shelf->getSceneObject()},
                                              {tab("Slot1"), tab("Slot3")}}
                                    : Pointed{};
         }},
    };
    // On screens of every shape.
    for (const int width : {960, 1280, 1680}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = 720});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson));
        for (const HandCase& handCase : cases) {
            const std::string name = fmt::format("{} wide, {}", width, handCase.step) +
                                     (handCase.before.empty() ? "" : " then " + handCase.before[0]);
            ASSERT_TRUE(runLines(driver, {fmt::format("autoplay until step {} 60000", handCase.step)}) &&
                        runLines(driver, handCase.before) && runLines(driver, {"wait 40"}))
                << name;
            const Ref<MobileTutorialSetHandUI> hand = only<MobileTutorialSetHandUI>(
                [](const MobileTutorialSetHandUI& hand) { return hand.getSceneObject()->isActiveInHierarchy(); });
            ASSERT_TRUE(hand) << name << ": no hand in sight";
            const Pointed pointed = handCase.find();
            ASSERT_TRUE(pointed.target) << name;
            const Ref<SceneObject> picture = hand->getSceneObject()->find("Hand/Picture");
            ASSERT_TRUE(picture) << name;
            const Rect target = screenPlaceOf(*pointed.target);
            // Over a whole tap of the finger, which draws it back and brings it to the edge again.
            float nearest = INFINITY;
            for (int frame = 0; frame < 42; frame += 6) {
                nearest = std::min(nearest, distance(screenPointOf(*picture, TipPoint), target));
                const Quad palm = screenPartOf(*picture, PalmPart);
                EXPECT_FALSE(!handCase.isPressing && coversControl(palm, target))
                    << name << " frame " << frame << ": the hand covers what it points at, " << describe(palm)
                    << " over " << describe(target);
                for (const Ref<SceneObject>& neighbour : pointed.neighbours) {
                    const Rect place = screenPlaceOf(*neighbour);
                    EXPECT_FALSE(overlap(palm, place) || overlap(screenPartOf(*picture, FingerPart), place))
                        << name << " frame " << frame << ": the hand stands over the neighbouring "
                        << neighbour->getObjectName() << " " << describe(place) << ", palm " << describe(palm);
                }
                // A ring that stays round the finger, as the cast's does on the reel: its rim reaches nine tenths of
                // the way from its middle to the side of its square.
                const Ref<SceneObject> ring = hand->getSceneObject()->find("Ring");
                const std::optional<Rect> ringPlace =
                    ring && ring->isActiveInHierarchy() ? std::optional(screenPlaceOf(*ring)) : std::nullopt;
                for (const Ref<SceneObject>& holder : pointed.wordHolders) {
                    for (const auto& [words, place] : wordsUnder(*holder)) {
                        EXPECT_FALSE(overlap(palm, place) || overlap(screenPartOf(*picture, FingerPart), place))
                            << name << " frame " << frame << ": the hand covers \"" << words << "\" " << describe(place)
                            << ", palm " << describe(palm);
                        EXPECT_FALSE(ringPlace && distance(ringPlace->center(), place) < 0.9f * ringPlace->width / 2)
                            << name << " frame " << frame << ": the ring runs across \"" << words << "\" "
                            << describe(place) << ", ring " << describe(*ringPlace);
                    }
                }
                ASSERT_TRUE(runLines(driver, {"wait 6"})) << name;
            }
            EXPECT_LT(nearest, 6.f) << name << ": the finger tip does not reach what it points at";
        }
    }
}

}  // namespace
}  // namespace tide
