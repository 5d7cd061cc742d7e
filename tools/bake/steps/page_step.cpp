// The pages that come with the game. HTML, style sheets and word lists are copied, and SVG pictures become PNG.
// A page below pages/local/ is enciphered instead, and goes below HTML/.

#include "bake/art/art_source.h"
#include "bake/art/canvas.h"
#include "bake/bake.h"
#include "engine/core/value.h"
#include "engine/serial/crypto.h"
#include "framework/save/encrypt_decrypt.h"

namespace tide::bake {
namespace {

// The closing slash keeps a name such as pages/locality.html from matching, and its length is what
// bakeLocalPage cuts off to form the new path.
constexpr std::string_view LocalFolder = "pages/local/";

// The path below the folder is kept: pages/local/help/a.html is written to HTML/help/a.html.
void bakeLocalPage(Job& job, const std::string& source) {
    const Value settings = job.readJson("settings.json");
    // Text that is not hexadecimal becomes empty bytes here without an error; EncryptData judges
    // the key and IV, and its empty result leads to the message below.
    const auto bytesOf = [&](const char* key) { return crypto::fromHex(settings[key].asString()).value_or(Bytes()); };
    const std::string page = job.read(source);
    if (const auto enciphered = EncryptDecrypt::EncryptData({bytesOf("pageKey"), bytesOf("pageIv")}, asBytes(page)))
        job.write("HTML/" + source.substr(LocalFolder.size()), *enciphered);
    else
        job.error("settings.json", "pageKey, pageIv", "each must be 64 hexadecimal digits");
}

void bakePicture(Job& job, const std::string& source) {
    for (const Drawing& drawing : readDrawings(job, source)) {
        // The cast drops fractions: a drawing 24.5 wide at scale 1.5 gets 36 pixels, not 36.75.
        PixelCanvas canvas(static_cast<int>(drawing.width * drawing.scale),
                           static_cast<int>(drawing.height * drawing.scale));
        // Every drawing of a source would be written to the same .png path, so a drawing with an
        // id, as in a sheet, is refused.
        if (!drawing.id.empty())
            job.error("a page's picture must be one drawing, not a sheet of sprites");
        else if (const std::string error = canvas.drawSvg(drawing.svg); !error.empty())
            job.error(error);
        else
            job.write(withSuffix(source, ".png"), canvas.toPng());
    }
}

// The order of the tests decides: an SVG below pages/local/ is caught first and becomes a PNG
// beside its source, so only HTML pages there reach the cipher.
void bakeFile(Job& job, const std::string& source) {
    if (source.ends_with(".svg"))
        bakePicture(job, source);
    else if (source.starts_with(LocalFolder) && (source.ends_with(".html") || source.ends_with(".htm")))
        bakeLocalPage(job, source);
    else if (source.ends_with(".json"))
        job.writeJson(source, job.readJson(source));
    else
        job.write(source, job.read(source));
}

void planPages(Plan& plan) {
    for (const std::string& source : plan.find("pages", ""))
        plan.add(source, [source](Job& job) { bakeFile(job, source); });
}

const Step pages("pages", Stage::Sources, planPages, {.sources = {"tools/bake/art"}});

}  // namespace
}  // namespace tide::bake
