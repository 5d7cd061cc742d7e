/*
 * Answers litehtml's callbacks: measures and draws text with the game's fonts, paints boxes,
 * borders and pictures, and hands over bundled files. Layout runs in unscaled page pixels, and
 * toCanvas turns them into canvas pixels with the scale that paint stores. The drawing callbacks
 * reach the canvas through a pointer that is set just while paint runs, so they must not be called
 * at another time. Fonts stay for the life of the host, and litehtml knows them by number. A
 * picture is measured when it is first asked for, and its pixels are read when it is drawn.
 */
#include "engine/web/page_host.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/text/text_layout.h"
#include "engine/web/web_address.h"

namespace tide {
namespace {

// In em.
constexpr float Ascent = 1.05f;
constexpr float Descent = 0.3f;
constexpr float LetterHeight = 0.52f;
constexpr float UnderlineDepth = 0.14f;
constexpr float UnderlineWidth = 0.06f;

// Weights from 600 up take the heavy face, so CSS bold at 700 does too, while 400 and 500 take the
// medium one.
constexpr int BoldWeight = 600;
constexpr float MaxFontSize = 400;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

Rgba8 toRgba(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

bool isHiragana(char32_t character) {
    return character >= 0x3041 && character <= 0x309F;
}

// The ideographic space U+3000 is not among these, so it counts as a letter of a word.
bool isSpace(char32_t character) {
    return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string_view::npos;
}

/// Japanese and Chinese have no spaces: a line may break beside any character, but not away from its punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    // Covers kana, CJK ideographs and full-width forms. Hangul syllables start at U+AC00, outside
    // both ranges, so Korean text breaks at its spaces.
    const auto isUnspaced = [](char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); };
    constexpr std::u32string_view Opening = U"「『（【《“(";
    constexpr std::u32string_view Closing = U"、。，．！？：；」』）】》”ー・ゃゅょっャュョッ,.!?)";
    // One unspaced neighbour is enough: 海 before A may break. 「 before 海 may not, as the opening
    // mark would end the line, nor 海 before 。, as the closing mark would start the next.
    return (isUnspaced(before) || isUnspaced(after)) && Opening.find(before) == std::u32string_view::npos &&
           Closing.find(after) == std::u32string_view::npos;
}

// The styles none and hidden come first in litehtml's enum, so a greater value is one that shows.
bool isVisible(const litehtml::border& border) {
    return border.width > 0 && border.style > litehtml::border_style_hidden;
}

}  // namespace

void PageHost::paint(litehtml::document& document, PageCanvas& canvas, float scroll, float scale) {
    // Drawn glyphs are kept by character alone and have the size of the old scale, so they must go
    // before anything is drawn at a new one.
    if (scale != _scale) {
        for (PageFont& font : _fonts)
            font.drawnGlyphs.clear();
    }
    _scale = scale;
    _canvas = &canvas;
    // The scroll is rounded before it is scaled: 10.4 at scale 2 moves the page up by 10 page
    // pixels, which are 20 on the canvas.
    document.draw(0, 0, -rounded(scroll), &_view);
    _canvas = nullptr;
}

litehtml::uint_ptr PageHost::create_font(const char*, int size, int weight, litehtml::font_style,
                                         unsigned int decoration, litehtml::font_metrics* metrics) {
    const float em = std::clamp(static_cast<float>(size), 1.0f, MaxFontSize);
    if (metrics) {
        // The two parts are rounded first and then added, so that the height agrees with them: a
        // size of 28 gives 29.4 and 8.4, thus 29 + 8 = 37.
        metrics->ascent = rounded(em * Ascent);
        metrics->descent = rounded(em * Descent);
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = rounded(em * LetterHeight);
    }
    const bool isUnderlined = (decoration & litehtml::font_decoration_underline) != 0;
    _fonts.push_back({weight >= BoldWeight ? Font::ExtraBold : Font::Medium, em, isUnderlined});
    // The handle is the index plus one, which fontOf takes off again, so 0 is no font. Handles
    // stay valid because fonts are not removed.
    return _fonts.size();
}

int PageHost::text_width(const char* text, litehtml::uint_ptr font) {
    float advance = 0;
    for (const char32_t character : toUtf32(text))
        advance += Fonts::glyph(fontOf(font).font, character).advance;
    // Advances are in em and are rounded once, for the whole text, so that the error does not grow
    // with its length.
    return rounded(advance * fontOf(font).size);
}

void PageHost::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                         const litehtml::position& place) {
    PageFont& font = fontOf(handle);
    const RoundedBox box = toCanvas(place);
    const float em = font.size * _scale;
    // Uses the same ascent that create_font reported, so the letters sit where the layout left
    // room for them.
    const float baseline = std::round(box.top + em * Ascent);

    float pen = box.left;
    for (const char32_t character : toUtf32(text)) {
        const Glyph glyph = Fonts::glyph(font.font, character);
        // The entry is made even for a missing glyph, which keeps its default bitmap and is not
        // tried again until the scale changes.
        const auto [drawn, isNew] = font.drawnGlyphs.try_emplace(character);
        if (isNew && !glyph.isMissing())
            drawn->second = Fonts::rasterize(glyph, em);
        // Rounds a copy of the pen: the pen itself keeps its fraction, so letters do not drift
        // from the measured width.
        _canvas->drawGlyph(drawn->second, rounded(pen), rounded(baseline), toRgba(color));
        pen += glyph.advance * em;
    }
    if (font.isUnderlined) {
        // At 28 pixels the line starts round(3.92) = 4 below the baseline and is ceil(1.68) = 2
        // thick. Rounding up keeps small text from losing its line.
        const float top = baseline + std::round(em * UnderlineDepth);
        _canvas->fill({box.left, top, box.right, top + std::ceil(em * UnderlineWidth)}, toRgba(color));
    }
}

void PageHost::split_text(const char* text, const std::function<void(const char*)>& onWord,
                          const std::function<void(const char*)>& onSpace) {
    // Japanese words of kana, and a counter with its figures, stay whole as the game's own texts keep them; a run of
    // hiragana only up to a few, since moving a long one whole would leave a line short.
    constexpr size_t MostHiraganaKeptTogether = 6;
    size_t hiraganaRun = 0;
    const std::u32string characters = toUtf32(text);
    // Kana of either kind mark the text as Japanese. A text of ideographs alone counts as Chinese,
    // and may break between any two of them.
    const bool isJapanese = std::ranges::any_of(characters, [](char32_t c) { return c >= 0x3041 && c <= 0x30FF; });
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty())
            onWord(toUtf8(word).c_str());
        word.clear();
    };
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // The seventh hiragana in a row is the first that may leave its word, and then only where
        // mayBreakBetween allows it.
        const bool isRunTooLong = isHiragana(character) && hiraganaRun >= MostHiraganaKeptTogether;
        const bool keepsTogether = i > 0 && isJapanese && !isRunTooLong && cutsAJapaneseWord(characters, i - 1);
        // A space ends the word whatever stands beside it. The test for an empty word must come
        // before word.back().
        if (isSpace(character) || (!word.empty() && mayBreakBetween(word.back(), character) && !keepsTogether)) {
            endWord();
            // Cleared before the count below, so that a hiragana which opens a new word counts as
            // its first.
            hiraganaRun = 0;
        }
        hiraganaRun = isHiragana(character) ? hiraganaRun + 1 : 0;
        // Spaces are passed on one by one, after the word before them. They are all ASCII, so the
        // cast to char loses nothing.
        if (isSpace(character))
            onSpace(std::string(1, static_cast<char>(character)).c_str());
        else
            word += character;
    }
    // No character follows the last word to end it.
    endWord();
}

void PageHost::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    RoundedBox dot = toCanvas(marker.pos);
    dot.radii.fill(dot.right - dot.left);
    _canvas->fill(dot, toRgba(marker.color));
}

void PageHost::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    // The root's background covers the whole canvas, even where the page is smaller.
    const RoundedBox box =
        background.is_root ? _canvas->bounds() : toCanvas(background.clip_box, background.border_radius);
    _canvas->fill(box, toRgba(background.color));
    if (background.image.empty())
        return;

    Picture& image = picture(background.image, background.baseurl);
    const litehtml::position place(background.position_x, background.position_y, background.image_size.width,
                                   background.image_size.height);
    // A width of 0 marks a picture that could not be read, here or when it was measured.
    if (image.width <= 0 || place.width <= 0 || place.height <= 0)
        return;
    const RoundedBox at = toCanvas(place);
    // The placed pixels fit one place in one size of canvas. Scrolling moves the place, so the
    // file is read again then; a repaint at the same spot reuses them.
    if (!image.placed || image.placed->place != at || image.placed->within != _canvas->bounds()) {
        // Frees the old pixels before the new ones are made, so that the two are not held at once.
        image.placed.reset();
        if (const auto file = readFile(image.url))
            image.placed = PageCanvas::place(*file, at, _canvas->bounds());
        if (!image.placed) {
            Problems::report("{} is not a picture", image.url);
            // Later draws stop at the width test above, so the problem is not reported at every
            // paint.
            image.width = 0;
            return;
        }
    }
    _canvas->drawPicture(*image.placed, box);
}

void PageHost::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                            bool) {
    const RoundedBox box = toCanvas(place, borders.radius);
    const auto widthOf = [this](const litehtml::border& border) { return static_cast<float>(border.width) * _scale; };
    // With a rounded corner the top border's width and colour serve for the whole outline, and the
    // other sides are not looked at.
    if (isVisible(borders.top) && box.radii != RoundedBox().radii) {
        _canvas->outline(box, widthOf(borders.top), toRgba(borders.top.color));
        return;
    }

    // Left and right are painted last, so they cover the corners where strips overlap.
    const std::pair<const litehtml::border&, RoundedBox> sides[] = {
        {borders.top, {box.left, box.top, box.right, box.top + widthOf(borders.top)}},
        {borders.bottom, {box.left, box.bottom - widthOf(borders.bottom), box.right, box.bottom}},
        {borders.left, {box.left, box.top, box.left + widthOf(borders.left), box.bottom}},
        {borders.right, {box.right - widthOf(borders.right), box.top, box.right, box.bottom}},
    };
    for (const auto& [border, strip] : sides) {
        if (isVisible(border))
            _canvas->fill(strip, toRgba(border.color));
    }
}

void PageHost::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) {
    _canvas->pushClip(toCanvas(place));
}

void PageHost::del_clip() {
    _canvas->popClip();
}

// Gets the picture's size ready for layout without decoding its pixels. A null base stands for the
// page's own.
void PageHost::load_image(const char* source, const char* baseUrl, bool) {
    picture(source, baseUrl ? baseUrl : "");
}

void PageHost::get_image_size(const char* source, const char* baseUrl, litehtml::size& size) {
    const Picture& image = picture(source, baseUrl ? baseUrl : "");
    size.width = image.width;
    size.height = image.height;
}

void PageHost::import_css(std::string& text, const std::string& url, std::string& baseUrl) {
    // The base is also a result: it becomes the sheet's own address, from which the links inside
    // the sheet are then resolved.
    baseUrl = resolveAddress(baseUrl.empty() ? _baseUrl : baseUrl, url);
    if (const auto file = readFile(baseUrl))
        text.assign(file->begin(), file->end());
}

void PageHost::set_base_url(const char* url) {
    if (url)
        _baseUrl = resolveAddress(_baseUrl, url);
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = _view.width;
    media.height = media.device_height = _view.height;
}

void PageHost::get_language(std::string& language, std::string& culture) const {
    language = Application::language();
    culture.clear();
}

// Nothing is fetched from a network: an address outside the bundled site gives nothing, without a
// report.
std::optional<std::vector<uint8_t>> PageHost::readFile(const std::string& url) const {
    if (const auto file = findBundledFile(url, Application::language()))
        return Assets::read(*file);
    if (url.starts_with(BundledSite))
        Problems::report("A page needs {}, which is not bundled", url);
    return std::nullopt;
}

namespace {

// Weak pointers, so that this map does not itself keep a picture alive.
struct PagePictures : std::map<std::string, std::weak_ptr<PageHost::Picture>> {};

}  // namespace

PageHost::Picture& PageHost::picture(const std::string& source, const std::string& baseUrl) {
    // The pictures of the pages alive; each goes with the last page that shows it.
    auto& known = global<PagePictures>();
    const std::string url = resolveAddress(baseUrl.empty() ? _baseUrl : baseUrl, source);
    // A reference into the map, so assigning to it below also stores the picture for this page.
    std::shared_ptr<Picture>& mine = _pictures[url];
    if (mine)
        return *mine;
    if (const auto found = known.find(url); found != known.end() && (mine = found->second.lock()))
        return *mine;
    // Stored even if the file turns out missing or damaged: its size stays 0 by 0, and this page
    // does not read it again to measure it.
    mine = std::make_shared<Picture>(Picture{url});
    if (const auto file = readFile(url)) {
        if (const std::optional<Bitmap::Size> size = Bitmap::measure(*file)) {
            mine->width = size->width;
            mine->height = size->height;
        } else {
            Problems::report("{} is not a picture", url);
        }
    }
    // Drops the entries of pages that are gone, or the map would grow with each new address.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    known[url] = mine;
    return *mine;
}

RoundedBox PageHost::toCanvas(const litehtml::position& place, const litehtml::border_radiuses& radii) const {
    // Edges are rounded, not widths, so boxes that touch in the layout touch on the canvas: at
    // scale 1.5, spans 1 to 3 and 3 to 5 become 2 to 5 and 5 to 8.
    const auto pixels = [this](int length) { return std::round(static_cast<float>(length) * _scale); };
    return {pixels(place.left()),
            pixels(place.top()),
            pixels(place.right()),
            pixels(place.bottom()),
            {pixels(radii.top_left_x), pixels(radii.top_right_x), pixels(radii.bottom_right_x),
             pixels(radii.bottom_left_x)}};
}

}  // namespace tide
