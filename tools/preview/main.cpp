// tidecast-preview: draws one baked layout or model to a picture, without playing up to it.

#include <CLI/CLI.hpp>

#include "data/catalogue.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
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

bool drawTo(const std::string& file, const PreviewOptions& options, const HeadlessOptions& machine) {
    HeadlessPlatform platform(machine);
    Engine engine(platform);
    FwLang::setCurrentLang(FwLang::convSystemLanguage2Lang(machine.language));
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
    std::string file;
    std::vector<int> size = {machine.width, machine.height};
    CLI::App commandLine("Draws one of Tidecast's baked layouts or models.");
    commandLine.add_option("layout", options.path, "layouts/NAME or models/NAME.glb")->required();
    commandLine.add_option("picture", file, "The PNG file to write")->required();
    commandLine.add_option("--clip", options.clip, "Pose it by this clip of its root");
    commandLine.add_option("--time", options.time, "Seconds into the clip; its end if not given");
    commandLine.add_flag("--all", options.showsAll, "Show the objects that start hidden too");
    commandLine.add_option("--yaw", options.yaw, "Turn the camera around a model, in degrees");
    commandLine.add_option("--pitch", options.pitch, "Raise it; 90 looks from above");
    commandLine.add_option("--lang", machine.language, "en, ja, ko, zh-Hans or zh-Hant");
    commandLine.add_option("--size", size, "WIDTHxHEIGHT")->delimiter('x')->expected(2)->check(CLI::Range(16, 4096));
    CLI11_PARSE(commandLine, argc, argv);

    options.path = assetPathOf(options.path);
    machine.width = size[0];
    machine.height = size[1];
    return drawTo(file, options, machine) ? EXIT_SUCCESS : EXIT_FAILURE;
}
