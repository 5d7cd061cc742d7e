#include <gtest/gtest.h>

#include <sstream>

#include "arcade/presentation/fish_get_widgets.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "support/screen_place.h"

namespace tide {
namespace {

/// The pixels that the landed fish covers, from the bottom left, as the frame drew it: the one fish drawn in front of
/// the water, by the camera that draws the catch. Many fish, or none, answer nothing.
std::optional<Rect> drawnCatch(drive::Driver& driver) {
    const Value drawn = driver.run("draws");
    std::optional<Rect> found;
    int count = 0;
    for (const Value& area : drawn["areas"].items()) {
        if (!area["mesh"].asBool() || area["object"].asString() != "Body" || area["camera"].asInteger() == 0)
            continue;
        std::istringstream box(area["box"].asString());
        Rect place;
        box >> place.x >> place.y >> place.width >> place.height;
        found = place;
        ++count;
    }
    return count == 1 ? found : std::nullopt;
}

/// The card with the fish's name and medals that the catch shows, of whichever presentation shows it.
std::optional<Rect> shownCard() {
    for (const Ref<FishGetWidgetBase>& widget : World::get().findComponents<FishGetWidgetBase>())
        if (widget->isSceneObjectActive())
            if (const Ref<SceneObject> card = widget->getSceneObject()->find("Pf_FishGetNameAndMedal"))
                return screenPlaceOf(*card);
    return std::nullopt;
}

// A great fish lies in the plain net, at the height that it scoops every small fish to, so that its height is what
// limits it: it must lie wholly above the card that names it and on the screen, at every shape of screen, and still be
// clearly larger than the stage's super fish, wider than the widest of them or of twice the area of the largest. A
// great fish drawn as large as it was, with its belly behind the card, fails; so does one shrunk to a super fish's
// size. The treasure stage's prize, held high by the gold net, is measured alike. The plays land whichever of the
// stage's great fish bites first.
TEST(CatchInTheNet, AGreatFishLiesLargeAboveItsCard) {
    const struct {
        const char* stage;
        int level;  ///< Every level owned, so that a home stage's play brings both of its great fish.
        const char* fishClass;
        int width;
        uint64_t seed;     ///< The first to try: one whose play lands one.
        float superWidth;  ///< The stage's widest super fish in the net, and the area of its largest, at 1280 x 720.
        float superArea;
    } cases[] = {
        {"Sango", 5, "GREAT", 1280, 41, 201, 11461},   {"Bluehole", 5, "GREAT", 1280, 42, 249, 60543},
        {"Ruins", 5, "GREAT", 1280, 41, 274, 14248},   {"Ship", 5, "GREAT", 1280, 41, 224, 13760},
        {"DeepSea", 5, "GREAT", 1280, 41, 275, 25025}, {"Rock", 5, "GREAT", 1280, 42, 180, 9900},
        {"Koori", 1, "GREAT", 1280, 45, 311, 34832},   {"Otakara", 1, "SHACHIHOKO", 1280, 41, 311, 60543},
        {"Sango", 5, "GREAT", 960, 54, 201, 11461},    {"Ruins", 5, "GREAT", 960, 42, 274, 14248},
        {"DeepSea", 5, "GREAT", 960, 41, 275, 25025},  {"Rock", 5, "GREAT", 960, 42, 180, 9900},
        {"Koori", 1, "GREAT", 960, 41, 311, 34832},    {"Otakara", 1, "SHACHIHOKO", 960, 41, 311, 60543},
        {"DeepSea", 5, "GREAT", 1680, 41, 275, 25025}, {"Sango", 5, "GREAT", 1680, 44, 201, 11461},
    };
    constexpr int Height = 720;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " at " << c.width << "x" << Height);
        // A play may end without one landed, once the content has changed: the next seeds play again.
        std::optional<drive::Driver> driver;
        for (uint64_t seed = c.seed; seed < c.seed + 4; ++seed) {
            driver.emplace(HeadlessOptions{.seed = seed, .width = c.width, .height = Height});
            ASSERT_EQ(drive::startInStage(driver->session(), c.stage, c.level), "");
            ASSERT_TRUE(driver->run("until screen FishingArcade 3000")["ok"].asBool());
            if (driver->run(std::string("autoplay until catch ") + c.fishClass + " 108000 rod 3 skills")["ok"].asBool())
                break;
            driver.reset();
        }
        ASSERT_TRUE(driver) << "a play landed one";
        // Once it has been scooped and its card has popped in.
        ASSERT_TRUE(driver->run("wait 30")["ok"].asBool());
        const std::optional<Rect> body = drawnCatch(*driver);
        const std::optional<Rect> card = shownCard();
        ASSERT_TRUE(body) << "one fish lies in the net";
        ASSERT_TRUE(card);
        SCOPED_TRACE(testing::Message() << "fish " << body->x << " " << body->y << " " << body->width << "x"
                                        << body->height << ", card top " << card->max().y);
        EXPECT_TRUE(body->width > c.superWidth || body->width * body->height > 2 * c.superArea)
            << "larger than the stage's super fish";
        EXPECT_GE(body->y, card->max().y) << "above the card";
        EXPECT_TRUE(inside(*body, Rect{0, 0, float(c.width), float(Height)})) << "on the screen";
    }
}

}  // namespace
}  // namespace tide
