#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "drive/driver.h"
#include "drive/session.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "framework/media/render/fw_camera_manager.h"
#include "support/driver_lines.h"

namespace tide::drive {
namespace {

/// What the world behind the screen shows: a play's water and home's globe are backdrops, and for the other screens,
/// it is what a band where their own backdrop falls short shows.
enum class World { Shown, LeftOut };

/// The frame as it is now, drawn over a clear colour of the main camera's, which draws the world unless it is left out.
Bitmap drawnOver(Driver& driver, Color clear, World world) {
    if (!driver.session().platform().window().openGraphics())
        return {};
    Camera& camera = *FwCameraManager::Instance()->getFwCamera(CameraType::Main)->getCamera();
    const Color clearWas = camera.backgroundColor;
    const int32_t layersWere = camera.cullingMask;
    camera.backgroundColor = clear;
    if (world == World::LeftOut)
        camera.cullingMask = 0;
    Bitmap picture = Graphics::capture(Engine::draw);
    camera.backgroundColor = clearWas;
    camera.cullingMask = layersWere;
    return picture;
}

/// The pixels of the screen's four edges where the two pictures differ: there the clear colour shows, and no backdrop
/// reaches. Each edge is named with how many of its pixels show through.
std::string uncoveredEdges(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return "no picture";
    const auto differs = [&](int x, int y) {
        const Rgba8 p = a.pixels[size_t(y) * size_t(a.width) + size_t(x)];
        const Rgba8 q = b.pixels[size_t(y) * size_t(b.width) + size_t(x)];
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6;
    };
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = 0; x < a.width; ++x) {
        top += differs(x, 0);
        bottom += differs(x, a.height - 1);
    }
    for (int y = 0; y < a.height; ++y) {
        left += differs(0, y);
        right += differs(a.width - 1, y);
    }
    std::string edges;
    for (const auto& [name, count] : {std::pair{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}})
        if (count > 0)
            edges += fmt::format("{}{} {}", edges.empty() ? "" : ", ", name, count);
    return edges;
}

/// Small windows of each shape, 21:9 to nearly square, for the layout is the same at any size of a shape.
struct Shape {
    int width, height;
};
constexpr Shape Shapes[] = {{450, 430}, {512, 384}, {840, 360}};

/// Where the screen shown now leaves an edge bare: the main camera's clear colour shows through there, so the frame
/// drawn over two clear colours differs.
std::string bareEdges(Driver& driver, World world) {
    return uncoveredEdges(drawnOver(driver, Color{1, 0, 1, 1}, world), drawnOver(driver, Color{0, 1, 0, 1}, world));
}

// Every full-screen backdrop reaches all four edges of the window at every shape, where one that falls short leaves a
// flat band of the clear colour, or of whatever stands behind the screen.
TEST(BackdropCover, EveryScreenReachesEachEdgeAtEveryShape) {
    const struct {
        const char* what;
        const char* screen;  ///< A developers' screen to open on, or none for the start-up.
        std::vector<std::string> lines;
    } screens[] = {
        {"the start-up", "", {"until screen Starting", "wait 90"}},
        {"the title", "", {"until screen Title 900", "wait 60"}},
        {"the developer menu", "DeveloperMenu", {"until screen DeveloperMenu 900", "wait 60"}},
        {"the arcade menu", "ArcadeMenu", {"until screen ArcadeMenu 900", "wait 60"}},
        {"the title played with a pad", "PadTitle", {"until screen PadTitle 900", "wait 90"}},
        {"the licence pages", "LicencePages", {"until screen LicencePages 900", "wait 60"}},
        {"the attention pages", "Attention", {"until screen Attention 900", "wait 90"}},
        {"the card packs", "CardPacks", {"until screen CardPacks 900", "wait 90"}},
        {"the test shop", "TestShop", {"until screen TestShop 900", "wait 60"}},
        {"the fish viewer", "FishModelViewer", {"until screen FishModelViewer 900", "wait 60"}},
        {"the card album", "CardAlbum", {"until screen CardAlbum 900", "wait 90"}},
        {"the arcade's fish book", "ArcadeFishBook", {"until screen ArcadeFishBook 900", "wait 90"}},
        {"the arcade's missions", "ArcadeMission", {"until screen ArcadeMission 900", "wait 60"}},
        {"the roulette", "Roulette", {"until screen Roulette 900", "wait 60"}},
        {"the sound test", "SoundTest", {"until screen SoundTest 900", "wait 60"}},
    };
    for (const auto& screen : screens) {
        for (const Shape& shape : Shapes) {
            const std::string where = fmt::format("{} at {}x{}", screen.what, shape.width, shape.height);
            Driver driver({.width = shape.width, .height = shape.height}, [&] {
                startGame();
                if (*screen.screen)
                    startOnScreen(screen.screen);
            });
            ASSERT_TRUE(runLines(driver, screen.lines)) << where;
            EXPECT_EQ(bareEdges(driver, World::LeftOut), "") << where;
        }
    }
}

// The same of a play, and of each of home's tabs over the harbour once the play has been left.
TEST(BackdropCover, APlayAndEachTabOfHomeReachEachEdgeAtEveryShape) {
    // The harbour's own backdrop is the globe; the other tabs stand over it, and must hide it.
    const struct {
        const char* tab;
        World world;
    } tabs[] = {{"Tab0", World::LeftOut},
                {"Tab1", World::LeftOut},
                {"Tab2", World::Shown},
                {"Tab3", World::LeftOut},
                {"Tab4", World::LeftOut}};
    for (const Shape& shape : Shapes) {
        const std::string size = fmt::format("{}x{}", shape.width, shape.height);
        Driver driver({.width = shape.width, .height = shape.height});
        ASSERT_TRUE(playStage(driver, "Sango")) << size;
        ASSERT_TRUE(runLines(driver, {"wait 60"})) << size;
        EXPECT_EQ(bareEdges(driver, World::Shown), "") << "a play at " << size;
        ASSERT_TRUE(runLines(driver, {"relaunch", "until button Start 900", "tap Start", "until button Agree 600",
                                      "tap Agree", "until button Button2 600", "tap Button2", "until screen Home 900"}))
            << size;
        for (const auto& [tab, world] : tabs) {
            ASSERT_TRUE(
                runLines(driver, {fmt::format("until button {} 300", tab), std::string("tap ") + tab, "wait 90"}))
                << tab << " at " << size;
            EXPECT_EQ(bareEdges(driver, world), "") << tab << " of home at " << size;
        }
    }
}

}  // namespace
}  // namespace tide::drive
