// The pages that come with the game. HTML, style sheets and word lists are copied, and SVG pictures become PNG.

#include "bake/art/art_source.h"
#include "bake/art/canvas.h"
#include "bake/bake.h"
#include "engine/core/value.h"

namespace tide::bake {
namespace {

void bakePicture(Job& job, const std::string& source) {
    for (const Drawing& drawing : readDrawings(job, source)) {
        PixelCanvas canvas(static_cast<int>(drawing.width * drawing.scale),
                           static_cast<int>(drawing.height * drawing.scale));
        if (!drawing.id.empty())
            job.error("a page's picture must be one drawing, not a sheet of sprites");
        else if (const std::string error = canvas.drawSvg(drawing.svg); !error.empty())
            job.error(error);
        else
            job.write(withSuffix(source, ".png"), canvas.toPng());
    }
}

void bakeFile(Job& job, const std::string& source) {
    if (source.ends_with(".svg"))
        bakePicture(job, source);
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
