// content/art/: SVG files become sprites packed on atlases; PNG files from an ordinary tool are taken as they are.

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "bake/art/art_source.h"
#include "bake/art/atlas.h"
#include "bake/art/canvas.h"
#include "bake/bake.h"

namespace tide::bake {

namespace {

constexpr int largestSharedSide = largestAtlasSide / 2;
constexpr int largestTextureSide = 4096;

/// A renderer skips what it cannot find without a word, which would leave a hole in the picture.
void checkReferences(Job& job, const Drawing& drawing) {
    const std::string& svg = drawing.svg;
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            at += opening.size();
            const std::string id = svg.substr(at, svg.find_first_of(")\"", at) - at);
            if (svg.find(" id=\"" + id + "\"") == svg.npos)
                job.error(job.name(), drawing.place, fmt::format("nothing has the id '{}'", id));
        }
    }
}

/// Bakes the pictures of one source file.
class SpriteSheet {
public:
    explicit SpriteSheet(Job& job) : _job(job), _base(withSuffix(job.name(), "")) {}

    void bake() {
        const std::vector<Drawing> drawings = readDrawings(_job, _job.name());
        std::string list;
        for (const Drawing& drawing : drawings) {
            if (!_job.failed())
                draw(drawing);
            list += fmt::format("{}\"{}\"", list.empty() ? "" : ",", pathOf(drawing));
        }
        writeAtlas();
        _job.write(_base + ".sprites", fmt::format(R"({{"sprites":[{}]}})", list));
    }

private:
    std::string pathOf(const Drawing& drawing) const { return drawing.id.empty() ? _base : _base + "/" + drawing.id; }

    void draw(const Drawing& drawing) {
        const int width = static_cast<int>(std::lround(drawing.width * drawing.scale));
        const int height = static_cast<int>(std::lround(drawing.height * drawing.scale));
        if (std::min(width, height) < 1 || std::max(width, height) > largestTextureSide)
            return _job.error(_job.name(), drawing.place,
                              fmt::format("{} x {} pixels is no usable size", width, height));
        if (!_ids.insert(drawing.id).second)
            return _job.error(_job.name(), drawing.place, fmt::format("a second sprite '{}'", drawing.id));
        checkReferences(_job, drawing);

        PixelCanvas picture(width, height);
        if (const std::string error = picture.drawSvg(drawing.svg); !error.empty())
            return _job.error(_job.name(), drawing.place, error);
        const AtlasSlot slot{width, height};
        if (drawing.isAlone || std::max(width, height) > largestSharedSide) {
            _job.write(pathOf(drawing) + ".png", picture.toPng());
            writeSprite(drawing, pathOf(drawing) + ".png", slot);
        } else {
            _shared.emplace_back(&drawing, picture);
            _slots.push_back(slot);
        }
    }

    void writeAtlas() {
        const auto textureOf = [&](size_t page) { return fmt::format("{}.atlas{}.png", _base, page); };
        std::vector<PixelCanvas> pages;
        for (const AtlasPage& page : packAtlas(_slots))
            pages.emplace_back(page.width, page.height);
        for (size_t i = 0; i < _slots.size(); ++i) {
            pages[_slots[i].page].paste(_shared[i].second, _slots[i].x, _slots[i].y, atlasMargin);
            writeSprite(*_shared[i].first, textureOf(_slots[i].page), _slots[i]);
        }
        for (size_t page = 0; page < pages.size(); ++page)
            _job.write(textureOf(page), pages[page].toPng());
    }

    void writeSprite(const Drawing& drawing, const std::string& texture, const AtlasSlot& slot) {
        const auto [left, top, right, bottom] = drawing.border;
        _job.write(pathOf(drawing) + ".sprite",
                   fmt::format(R"({{"texture":"{}","rect":[{},{},{},{}],"border":[{},{},{},{}],"scale":{}}})", texture,
                               slot.x, slot.y, slot.width, slot.height, left, bottom, right, top, drawing.scale));
        if (drawing.label.empty())
            return;
        _job.label({drawing.label, drawing.id.empty() ? stemOf(_base) : drawing.id, "Sprite", pathOf(drawing)});
        // The asset of an atlas label is its texture; the sprites come beside it.
        if (drawing.label.find("atlas") != std::string::npos && _atlasLabels.insert(drawing.label).second)
            _job.label({drawing.label, stemOf(drawing.label), "Texture", texture});
    }

    Job& _job;
    std::string _base;
    std::set<std::string> _ids;
    std::set<std::string> _atlasLabels;
    std::vector<std::pair<const Drawing*, PixelCanvas>> _shared;
    std::vector<AtlasSlot> _slots;
};

void planArt(Plan& plan) {
    for (const std::string& source : plan.find("art", ".svg")) {
        if (!stemOf(source).starts_with('_'))
            plan.add(source, [](Job& job) { SpriteSheet(job).bake(); });
    }
    for (const std::string& source : plan.find("art", ".png"))
        plan.add(source, [](Job& job) { job.write(job.name(), job.read(job.name())); });
}

const Step art("art", Stage::Sources, planArt, {.sources = {"tools/bake/core/expression.cpp"}});

}  // namespace

}  // namespace tide::bake
