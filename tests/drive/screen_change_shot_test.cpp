#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "drive/driver.h"
#include "drive/session.h"
#include "drive/stage_start.h"
#include "engine/engine.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "support/driver_lines.h"

namespace tide::drive {
namespace {

Bitmap pictureIn(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::optional<Bitmap> picture = Bitmap::decode(bytes);
    return picture ? std::move(*picture) : Bitmap();
}

size_t coloursOf(const Bitmap& picture) {
    std::set<uint32_t> colours;
    for (const Rgba8& pixel : picture.pixels)
        colours.insert(uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b);
    return colours.size();
}

/// How light a picture is on the whole, from 0 for black to 1 for white.
double lightnessOf(const Bitmap& picture) {
    double sum = 0;
    for (const Rgba8& pixel : picture.pixels)
        sum += pixel.r + pixel.g + pixel.b;
    return picture.pixels.empty() ? 0 : sum / (3 * 255.0 * double(picture.pixels.size()));
}

bool isWhite(const Bitmap& picture) {
    return !picture.pixels.empty() && std::ranges::all_of(picture.pixels, [](const Rgba8& pixel) {
        return pixel.r >= 250 && pixel.g >= 250 && pixel.b >= 250;
    });
}

/// The share of pixels that two pictures of one size show alike, to a little.
double likeness(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty())
        return 0;
    size_t alike = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba8 p = a.pixels[i];
        const Rgba8 q = b.pixels[i];
        alike += std::abs(p.r - q.r) <= 16 && std::abs(p.g - q.g) <= 16 && std::abs(p.b - q.b) <= 16;
    }
    return double(alike) / double(a.pixels.size());
}

// The picture of the frame in which a screen goes is what that frame drew: the loading card over the screen that
// goes, as in the frame after it, and not the bare background of what is left once the screen's objects are gone,
// which no frame showed.
TEST(DriverShot, TheFrameInWhichAScreenGoesIsPicturedAsItWasDrawn) {
    struct Case {
        const char* what;
        std::function<testing::AssertionResult(Driver&)> upToTheChange;
    };
    const Case cases[] = {
        {"a lesson's end, into the harbour",
         [](Driver& driver) { return runLines(driver, {"autoplay until step Phase2_end_msg 8000"}); }},
        {"the first screen, into a play",
         [](Driver& driver) {
             const std::string reason = startInStage(driver.session(), "Sango");
             return reason.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << reason;
         }},
    };
    for (const Case& c : cases) {
        const TemporaryFolder folder;
        Driver driver({});
        ASSERT_TRUE(c.upToTheChange(driver)) << c.what;
        // A picture is drawn only in the frame of the change and in the one after it.
        driver.session().engine().setKeepingPicturesOfChanges(true);
        int frame = 0;
        while (frame < 600 && !driver.session().engine().pictureOfLastChange()) {
            ASSERT_TRUE(runLines(driver, {"wait 1"})) << c.what;
            ++frame;
        }
        ASSERT_LT(frame, 600) << c.what << ": no screen went";
        const std::string change = (folder.path() / "change.png").string();
        const std::string after = (folder.path() / "after.png").string();
        ASSERT_TRUE(runLines(driver, {"shot " + change, "wait 1", "shot " + after})) << c.what;
        const Bitmap shown = pictureIn(change);
        EXPECT_GT(coloursOf(shown), 100u) << c.what << ": the picture is flat";
        EXPECT_GT(likeness(shown, pictureIn(after)), 0.9) << c.what;
    }
}

/// What the player's screen shows after the last frame: that frame as it was drawn.
Bitmap shownNow(Driver& driver) {
    if (!driver.session().platform().window().openGraphics())
        return {};
    Engine& engine = driver.session().engine();
    engine.setKeepingPicturesOfChanges(true);
    const std::optional<Bitmap>& kept = engine.pictureOfLastChange();
    return kept ? *kept : Graphics::capture(Engine::draw);
}

// From the touch that leaves a screen until the next one stands uncovered, every frame shows a screen, its loading
// card, or the one fading into the other: never a plain cover of one colour, nor what is left of a screen that goes.
// The one plain cover that belongs is the white that a chosen stage fades to on the camera's dive: it comes over a
// few frames, each lighter than the last, and stands white only until the play's loading card takes over from it.
TEST(DriverShot, NoFrameOfAChangeOfScreenIsPlain) {
    // The dive goes on under the white for a moment before home goes and the card comes.
    constexpr int MostWhiteFrames = 12;
    constexpr size_t WhiteningFrames = 3;
    const struct {
        const char* what;
        std::vector<std::string> leave;
        const char* arrival;
        bool whitens = false;
    } changes[] = {
        {"a play, into the harbour", {"autoplay until result 20000"}, "Home"},
        // The play brought in the reef's golden monster, whose news and collection come first at home; then its stamp
        // lands on the treasure card, which closes by itself.
        {"the harbour, into a play",
         {"until text \"A new monster!\" 900", "until button Button1 60", "wait 30", "tap Button1",
          "until button Close 120", "wait 30", "tap Close", "wait 540", "until button StageButton 900", "wait 30",
          "tap StageButton"},
         "FishingArcade",
         true},
        {"the title, into the harbour",
         {"relaunch", "until button Start 900", "tap Start", "until button Agree 600", "tap Agree",
          "until button Button2 600", "tap Button2"},
         "Home"},
        {"the harbour, into the title",
         {"until button Menu 300", "wait 30", "tap Menu", "until button Title 60", "wait 30", "tap Title",
          "until button Button2 60", "wait 30", "tap Button2"},
         "Title"},
    };
    // Small pictures, for every frame is drawn: the layout is the same at any size of the same shape.
    Driver driver({.width = 320, .height = 180});
    ASSERT_EQ(startInStage(driver.session(), "Sango"), "");
    for (const auto& change : changes) {
        ASSERT_TRUE(runLines(driver, change.leave)) << change.what;
        int frame = 0;
        int whiteFrames = 0;
        bool isWhiteOver = false;
        std::vector<double> lightness;  ///< Of the frames before the white.
        for (bool isThere = false; !isThere && frame < 900; ++frame) {
            ASSERT_TRUE(runLines(driver, {"wait 1"})) << change.what;
            const Bitmap shown = shownNow(driver);
            const bool isPlain = coloursOf(shown) <= 16;
            if (!isPlain) {
                isWhiteOver = isWhiteOver || whiteFrames > 0;
                lightness.push_back(lightnessOf(shown));
            } else {
                // The white, once, straight after the screen has grown lighter frame by frame.
                const bool isWhitening =
                    lightness.size() >= WhiteningFrames &&
                    std::adjacent_find(lightness.end() - WhiteningFrames, lightness.end(),
                                       [](double before, double after) { return after <= before; }) == lightness.end();
                const bool isTheWhite =
                    change.whitens && !isWhiteOver && isWhite(shown) && (whiteFrames > 0 || isWhitening);
                EXPECT_TRUE(isTheWhite) << change.what << ", frame " << frame << ": the screen is plain";
                whiteFrames += isTheWhite;
            }
            const Value state = driver.run("state");
            isThere = state["screen"].asString() == change.arrival && !state["covered"].asBool();
        }
        EXPECT_LT(frame, 900) << change.what << ": " << change.arrival << " never came";
        if (change.whitens) {
            EXPECT_GT(whiteFrames, 0) << change.what << ": the screen never whitened";
            EXPECT_LE(whiteFrames, MostWhiteFrames) << change.what << ": the white stood too long";
        }
    }
}

}  // namespace
}  // namespace tide::drive
