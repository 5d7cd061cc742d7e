// content/art/: SVG files become sprites packed on atlases; PNG files from an ordinary tool are taken as they are.

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "bake/art/art_source.h"
#include "bake/art/atlas.h"
#include "bake/art/canvas.h"
#include "bake/bake.h"
#include "bake/movie/sea_film.h"
#include "bake/recipe_text.h"
#include "engine/render/bitmap.h"
#include "engine/serial/crypto.h"

namespace tide::bake {

namespace {

constexpr int largestSharedSide = largestAtlasSide / 2;
constexpr int largestTextureSide = 4096;

/// A renderer skips what it cannot find without a word, which would leave a hole in the picture.
void checkReferences(Job& job, const Drawing& drawing) {
    // Each reference ends at the first `)` or quote, so `url(#glow)` and `href="#glow"` both give
    // `glow`. The id must then stand somewhere in the same document with a space before `id=`. The
    // search resumes behind the opening, so each pass moves forward.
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

/// A still of a stage's water as its movie begins, at half the movie's size, as a PNG file; empty after an error.
std::vector<uint8_t> paintSeaStill(Job& job, const std::string& source, const std::string& form,
                                   const std::string& place) {
    const auto errors = std::make_shared<RecipeErrors>();
    const std::vector<RecipeLine> recipe = RecipeLine::parse(job.read(source), source, errors);
    // An empty `form` takes the recipe's first form line; otherwise the line's first word must
    // match exactly.
    const auto line = std::ranges::find_if(recipe, [&](const RecipeLine& each) {
        return each.verb() == "form" && (form.empty() || (!each.words().empty() && each.words().front() == form));
    });
    if (line == recipe.end()) {
        job.error(job.name(), place, fmt::format("{} has no form '{}'", source, form));
        return {};
    }
    painting::SeaFilm film(painting::SeaBed::build(recipe, stemOf(source)), *line);
    // Looking at the shared error list only now reports whatever was noted while parsing and while
    // building the bed and the film, before a frame is asked for.
    if (reportRecipeErrors(job, *errors))
        return {};
    const painting::Grid<painting::Paint>& frame = film.frameAt(0);
    // Integer division drops an odd last row or column: a frame 101 wide gives a still 50 wide,
    // which reads columns 0 to 99, so the four reads below stay inside the frame.
    Bitmap still(frame.width() / 2, frame.height() / 2);
    const auto byteOf = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    for (int y = 0; y < still.height; ++y) {
        for (int x = 0; x < still.width; ++x) {
            // Four neighbouring pixels are averaged as floats and rounded once at the end, so 0.5
            // becomes 128. The still is fully opaque.
            const painting::Paint sum = frame.at(2 * x, 2 * y) + frame.at(2 * x + 1, 2 * y) +
                                        frame.at(2 * x, 2 * y + 1) + frame.at(2 * x + 1, 2 * y + 1);
            still.at(x, y) = {byteOf(sum[0] / 4), byteOf(sum[1] / 4), byteOf(sum[2] / 4), 255};
        }
    }
    return still.encodePng();
}

/// Bakes the pictures of one source file.
class SpriteSheet {
public:
    explicit SpriteSheet(Job& job) : _job(job), _base(withSuffix(job.name(), "")) {}

    void bake() {
        // `_shared` keeps pointers into this vector, so it must stay alive and unchanged until
        // `writeAtlas` has run.
        const std::vector<Drawing> drawings = readDrawings(_job, _job.name());
        std::string list;
        for (const Drawing& drawing : drawings) {
            // After the first error no further drawing is rendered, but the loop still lists the
            // rest.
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
        // Border and size are in canvas units; only here do they become whole pixels. A width of
        // 10.5 at scale 2 gives 21, while 0.4 at scale 1 rounds to 0 and is refused below.
        const int width = static_cast<int>(std::lround(drawing.width * drawing.scale));
        const int height = static_cast<int>(std::lround(drawing.height * drawing.scale));
        if (std::min(width, height) < 1 || std::max(width, height) > largestTextureSide)
            return _job.error(_job.name(), drawing.place,
                              fmt::format("{} x {} pixels is no usable size", width, height));
        // Output paths come from the id, so a repeated one would write over the first sprite's
        // files. The empty id counts as well: a source can hold one unnamed drawing.
        if (!_ids.insert(drawing.id).second)
            return _job.error(_job.name(), drawing.place, fmt::format("a second sprite '{}'", drawing.id));
        // Looks at the SVG before the stills are laid in, so their base64 data is not searched. A
        // missing id is recorded but does not stop the drawing.
        checkReferences(_job, drawing);

        PixelCanvas picture(width, height);
        if (const std::string error = picture.drawSvg(withSeaStills(drawing)); !error.empty())
            return _job.error(_job.name(), drawing.place, error);
        // Page and position stay zero here, which is already right for a texture of its own: its
        // rect is the whole image. For a shared picture `packAtlas` fills them in.
        const AtlasSlot slot{width, height};
        // The limit of 1024 pixels means that a shared picture with its margins, at most 1032,
        // fits on a 2048 page.
        if (drawing.isAlone || std::max(width, height) > largestSharedSide) {
            _job.write(pathOf(drawing) + ".png", picture.toPng());
            writeSprite(drawing, pathOf(drawing) + ".png", slot);
        } else {
            // The two lists grow together, so that one index finds a picture, its drawing and its
            // slot. The copied canvas shares its pixels with `picture`.
            _shared.emplace_back(&drawing, picture);
            _slots.push_back(slot);
        }
    }

    void writeAtlas() {
        const auto textureOf = [&](size_t page) { return fmt::format("{}.atlas{}.png", _base, page); };
        std::vector<PixelCanvas> pages;
        // Packing writes page, x and y into `_slots` without reordering them, so it has to come
        // before the loop that pastes. Without shared pictures there are no pages and no atlas is
        // written.
        for (const AtlasPage& page : packAtlas(_slots))
            pages.emplace_back(page.width, page.height);
        for (size_t i = 0; i < _slots.size(); ++i) {
            // The margin must be the one that the packing left free, or the copied edges would run
            // into a neighbour.
            pages[_slots[i].page].paste(_shared[i].second, _slots[i].x, _slots[i].y, atlasMargin);
            writeSprite(*_shared[i].first, textureOf(_slots[i].page), _slots[i]);
        }
        for (size_t page = 0; page < pages.size(); ++page)
            _job.write(textureOf(page), pages[page].toPng());
    }

    void writeSprite(const Drawing& drawing, const std::string& texture, const AtlasSlot& slot) {
        // A drawing's border is left, top, right, bottom, but the sprite file wants left, bottom,
        // right, top: {1, 2, 3, 4} is written as [1,4,3,2].
        const auto [left, top, right, bottom] = drawing.border;
        _job.write(pathOf(drawing) + ".sprite",
                   fmt::format(R"({{"texture":"{}","rect":[{},{},{},{}],"border":[{},{},{},{}],"scale":{}}})", texture,
                               slot.x, slot.y, slot.width, slot.height, left, bottom, right, top, drawing.scale));
        if (drawing.label.empty())
            return;
        // An unnamed drawing is found by its file's stem instead of an id. For an atlas label,
        // just the first texture written under it gets a `Texture` entry, however many sprites
        // follow.
        _job.label({drawing.label, drawing.id.empty() ? stemOf(_base) : drawing.id, "Sprite", pathOf(drawing)});
        // The asset of an atlas label is its texture; the sprites come beside it.
        if (drawing.label.find("atlas") != std::string::npos && _atlasLabels.insert(drawing.label).second)
            _job.label({drawing.label, stemOf(drawing.label), "Texture", texture});
    }

    /// Lays a still of a stage's water where the drawing has `<sea href="movies/NAME.sea" form="day" .../>`: a picture
    /// with the element's other attributes, which fills its box as the screen is filled (`slice`) unless it says
    /// otherwise. So a picture of a stage shows its own sea bed, as a play does.
    std::string withSeaStills(const Drawing& drawing) {
        // Matches the self-closed element and the empty pair of tags. The attributes end at the
        // first `>`, so no value may contain one.
        static const std::regex element(R"~(<sea\b([^>]*?)(?:/>|>\s*</sea>))~");
        static const std::regex attribute(R"~(([\w:-]+)="([^"]*)")~");
        std::string svg;
        // Marks how far the original has been copied. Text between matches goes over unchanged,
        // and each element is replaced by an image.
        auto from = drawing.svg.cbegin();
        for (std::sregex_iterator at(drawing.svg.begin(), drawing.svg.end(), element), end; at != end; ++at) {
            const std::smatch& found = *at;
            svg.append(from, found[0].first);
            from = found[0].second;
            std::map<std::string, std::string> attributes;
            const std::string inside = found[1].str();
            for (std::sregex_iterator pair(inside.begin(), inside.end(), attribute); pair != std::sregex_iterator();
                 ++pair)
                attributes[(*pair)[1].str()] = (*pair)[2].str();
            // Indexing yields an empty string for an attribute that is absent. Both are then
            // erased, since they choose the still and must not reach the image element.
            const std::string source = attributes["href"];
            const std::string form = attributes["form"];
            attributes.erase("href");
            attributes.erase("form");
            attributes.try_emplace("preserveAspectRatio", "xMidYMid slice");
            // Drawings of one source that show the same water and form share one painted still. An
            // empty entry means that painting failed, and it is tried again at the next use.
            auto& png = _seaStills[source + "#" + form];
            if (png.empty())
                png = paintSeaStill(_job, source, form, drawing.place);
            svg += "<image";
            for (const auto& [name, value] : attributes)
                svg += fmt::format(R"( {}="{}")", name, value);
            svg += fmt::format(R"( xlink:href="data:image/png;base64,{}"/>)",
                               crypto::toBase64(ByteView(png.data(), png.size())));
        }
        // Copies the tail, or the whole document if nothing matched. When something was replaced,
        // the first four characters are overwritten to declare the link namespace, so the document
        // must begin with `<svg`.
        svg.append(from, drawing.svg.cend());
        // The renderer reads a picture's data from the link namespace.
        if (from != drawing.svg.cbegin())
            svg.replace(0, 4, R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink")");
        return svg;
    }

    Job& _job;
    std::string _base;
    std::map<std::string, std::vector<uint8_t>> _seaStills;
    std::set<std::string> _ids;
    std::set<std::string> _atlasLabels;
    std::vector<std::pair<const Drawing*, PixelCanvas>> _shared;
    std::vector<AtlasSlot> _slots;
};

// An SVG whose stem starts with an underscore gets no job of its own. Each job makes its own
// `SpriteSheet`, so jobs on different threads share no stills or slots.
void planArt(Plan& plan) {
    for (const std::string& source : plan.find("art", ".svg")) {
        if (!stemOf(source).starts_with('_'))
            plan.add(source, [](Job& job) { SpriteSheet(job).bake(); });
    }
    for (const std::string& source : plan.find("art", ".png"))
        plan.add(source, [](Job& job) { job.write(job.name(), job.read(job.name())); });
}

// The code that reads recipes and paints the water lies outside this step's folder, so it is named
// here; otherwise a change to it would leave old stills in the baked pictures.
const Step art("art", Stage::Sources, planArt,
               {.sources = {"tools/bake/core/expression.cpp", "tools/bake/movie", "tools/bake/recipe_text.cpp"}});

}  // namespace

}  // namespace tide::bake
