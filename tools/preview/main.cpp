// tidecast-preview: draws one baked layout or model to a picture, without playing up to it.

#include <charconv>

#include "data/catalogue.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/command_line.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "framework/system/fw_lang.h"
#include "preview/preview.h"

namespace {

using namespace tide;

/// Long enough for layout groups to settle and for a text that overflows to say so.
constexpr float settlingSeconds = 0.3f;

/// Takes the source's path too, as a shell completes it.
std::string assetPathOf(std::string_view path) {
    if (path.starts_with("content/"))
        path.remove_prefix(std::string_view("content/").size());
    return replaceAll(path, ".json", "");
}

/// An option that was not given leaves the number alone. False for a text that is no number.
template <class Number, class Target>
bool readNumber(const std::string& text, Target& target) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && *end == '\0')
        target = number;
    return *end == '\0';
}

bool drawTo(const std::string& file, const PreviewOptions& options, const HeadlessOptions& machine) {
    HeadlessPlatform platform(machine);
    Engine engine(platform);
    // Any of the game's languages, as the option menu can choose it, where the device rule knows only Japanese.
    FwLang::setCurrentLang(FwLang::tagToLang(machine.language));
    DataTableCatalogue::loadNow();
    engine.runFrame();
    if (!stagePreview(options))
        return false;
    for (const Ref<ParticleSystem> particles : World::get().findComponents<ParticleSystem>())
        particles->play();
    for (float elapsed = 0; elapsed <= options.time.value_or(settlingSeconds); elapsed += Time::deltaTime())
        engine.runFrame();

    if (!platform.window().openGraphics())
        Problems::record("OpenGL ES 3.0 is not available");
    else if (!Graphics::capture().savePng(file))
        Problems::report("{}: cannot be written", file);
    Graphics::shutDown();
    return Problems::all().empty();
}

}  // namespace

int main(int argc, char** argv) {
    PreviewOptions options;
    HeadlessOptions machine;
    std::string file, clip, time, yaw, pitch, zoom;
    std::string size = "1280x720";
    CommandLine commandLine("tidecast-preview", "Draws one of Tidecast's baked layouts or models.");
    commandLine.addOption("layout", options.path, "layouts/NAME or models/NAME.glb");
    commandLine.addOption("picture", file, "The PNG file to write");
    commandLine.addOption("--clip", clip, "Pose it by the clip of its root that has this index");
    commandLine.addOption("--time", time, "Seconds into the clip; its end if not given");
    commandLine.addFlag("--all", options.showsAll, "Show the objects that start hidden too");
    commandLine.addOption("--yaw", yaw, "Turn the camera around a model, in degrees");
    commandLine.addOption("--pitch", pitch, "Raise it; 90 looks from above");
    commandLine.addOption("--zoom", zoom, "Move it this many times closer");
    commandLine.addOption("--card", options.card,
                          "Lay a card where a card screen would: normal, rare, srare or a fish's label");
    commandLine.addOption("--lang", machine.language, "en, ja, ko, zh-Hans or zh-Hant");
    commandLine.addOption("--size", size, "WIDTHxHEIGHT");
    if (const std::optional<int> status = commandLine.parse({argv + 1, argv + argc}))
        return *status;
    if (file.empty() || !readNumber<int>(clip, options.clip) || !readNumber<float>(time, options.time) ||
        !readNumber<float>(yaw, options.yaw) || !readNumber<float>(pitch, options.pitch) ||
        !readNumber<float>(zoom, options.zoom) || options.zoom <= 0 ||
        !parseScreenSize(size, machine.width, machine.height)) {
        fmt::print(stderr, "An argument is missing or malformed; see --help.\n");
        return EXIT_FAILURE;
    }

    options.path = assetPathOf(options.path);
    return drawTo(file, options, machine) ? EXIT_SUCCESS : EXIT_FAILURE;
}
