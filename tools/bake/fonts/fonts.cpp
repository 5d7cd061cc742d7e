// Copies the game's typefaces from the system's font packages.

#include <fstream>
#include <sstream>

#include "bake/bake.h"

namespace tide::bake {
namespace {

// Plans one job per typeface, each of which copies a file's bytes unchanged under the job's own
// name.
constexpr const char* FontFiles[] = {
    "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};

void copyFont(Job& job, const std::filesystem::path& source) {
    std::ostringstream bytes;
    // Inserting a stream buffer fails when it yields no bytes, so an empty file is reported just
    // like a missing one.
    if (bytes << std::ifstream(source, std::ios::binary).rdbuf())
        job.write(job.name(), bytes.view());
    else
        job.error("cannot read " + source.string() + ": install the font packages of packages.txt");
}

void planFonts(Plan& plan) {
    for (const std::filesystem::path source : FontFiles) {
        // With an error code, file_size does not throw for a missing file; the job reports it
        // instead.
        std::error_code error;
        const std::string size = std::to_string(std::filesystem::file_size(source, error));
        plan.add(
            "fonts/" + source.filename().string(), [source](Job& job) { copyFont(job, source); }, size);
    }
}

const Step fonts("fonts", Stage::Sources, planFonts);

}  // namespace
}  // namespace tide::bake
