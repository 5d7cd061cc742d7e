/*
 * Turns a string and its style into placed characters and paints them as quads from a glyph atlas.
 * getLayout compares the present fields and rectangle with those of the last layout, and only a
 * difference makes a new layout and raises its version. Once a frame, refresh compares that
 * version with the last one it saw, to raise onRebuilt or, when the text has held still, to report
 * problems; writeLooks hands the same version on as part of what the picture depends on. The
 * preferred sizes have caches of their own, so asking for them leaves the shown layout and its
 * version alone.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <ranges>

#include "engine/core/problems.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/scene_object.h"
#include "engine/text/glyph_atlas.h"

namespace tide {

TIDE_TYPE(Text);

namespace {

/// A rectangle that is still being animated or fitted may be too small for a moment.
constexpr int FramesBeforeProblems = 3;

// In em.
constexpr float ItalicSlant = 0.2f;
constexpr float GradientHeight = 0.75f;
constexpr float CaretWidth = 0.09f;
/// Room round a glyph for its smoothed edge.
constexpr float EdgeMargin = 0.03f;

/// The thickest outline, in the text's own units. An outline in proportion to a large size would fill the counters
/// and the gaps between characters, and read as a dark box.
constexpr float ThickestOutline = 5;

/// A distance from a glyph's edge as a difference in its distance field.
float toFieldLevels(float em) {
    // Reach on either side of the edge takes up half of the field's range: a distance of Reach
    // gives 0.5, and half of Reach gives 0.25.
    return 0.5f * em / GlyphAtlas::Reach;
}

}  // namespace

const TextLayout& Text::CachedLayout::get(const std::string& newText, const TextSettings& newSettings) {
    // The settings are unset before the first call, so even an empty text is laid out once. The
    // variant is compared too, since it can change while the words and the settings stay the same.
    // The reference returned is to this cache's one layout, which the next differing call
    // overwrites.
    if (settings != newSettings || text != newText || variant != Fonts::cjkVariant()) {
        text = newText;
        settings = newSettings;
        variant = Fonts::cjkVariant();
        layOutText(text, newSettings, layout);
        ++version;
    }
    return layout;
}

float Text::measureWidth(std::string_view words) const {
    return layOutText(words, styleSettings()).size.x;
}

const TextLayout& Text::getLayout() const {
    TextSettings settings = styleSettings();
    settings.box = getRect().size();
    settings.minFontSize = bestFit ? minFontSize : 0;
    return _shown.get(text, settings);
}

Rect Text::getCharacterBounds(size_t index) const {
    // An index past the last character makes `at` throw. The layout counts from the rectangle's
    // top left, so that corner is added to reach the object's own space.
    const Rect bounds = getLayout().characters.at(index).bounds();
    return Rect::fromMinMax(bounds.min() + topLeft(), bounds.max() + topLeft());
}

std::string Text::getPlainText() const {
    std::u32string plain;
    for (const PlacedCharacter& character : getLayout().characters)
        plain += character.code;
    return toUtf8(plain);
}

void Text::refresh() {
    getLayout();
    // The exchange stores the new version before onRebuilt runs, so one change is told once. A
    // layout made by a getter earlier in the frame still counts, because it has already raised the
    // version.
    if (std::exchange(_refreshedVersion, _shown.version) != _shown.version) {
        _unchangedFrames = 0;
        onRebuilt();
    } else if (_unchangedFrames < FramesBeforeProblems && ++_unchangedFrames == FramesBeforeProblems) {
        // Reached on the third refresh in a row without a new layout. The counter then stays at
        // its limit, so the same problems are not reported again until the layout has changed.
        reportProblems();
    }
}

void Text::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("text", text)("font", font)("fontSize", fontSize)("minFontSize", minFontSize)("bestFit", bestFit);
    fields("alignment", alignment)("wrap", wrap)("overflow", overflow)("material", material);
    fields("lineSpacing", lineSpacing)("characterSpacing", characterSpacing);
    fields("italic", italic)("kerning", kerning)("richText", richText)("caretColor", caretColor);
}

void Text::onEnable() {
    EnabledList<Text>::add(*this);
}

void Text::onDisable() {
    EnabledList<Text>::remove(*this);
}

void Text::paint(GraphicBrush& brush) {
    // Every glyph is handed to the atlas before the first coat, because paintCoat only looks
    // glyphs up and skips those without a texture.
    global<GlyphAtlas>().prepare(getLayout().characters | std::views::transform(&PlacedCharacter::glyph));
    // Coat by coat, so that no outline covers the face of the character before it.
    if (material) {
        // The field knows distances only up to Reach, so outline, softness and edge margin have to
        // fit into it together. The outline is served first: at its limit it leaves 0 for the
        // shadow's softness.
        const float width = std::min(material->outlineWidth, GlyphAtlas::Reach - EdgeMargin);
        const float softness = std::min(material->shadowSoftness, GlyphAtlas::Reach - EdgeMargin - width);
        if (material->shadow.a > 0)
            paintCoat(brush, {material->shadow, width, softness, material->shadowOffset});
        if (width > 0)
            paintCoat(brush, {material->outline, width});
    }
    paintCoat(brush, {});
    if (caret)
        paintCaret(brush);
}

bool Text::writeLooks(GraphicLooks& looks) const {
    // The layout's version follows its words, its settings and the rectangle; a glyph keeps its place in the atlas.
    // The caret of an input field is worked out anew.
    getLayout();
    looks << _shown.version << material.get();
    if (material)
        looks << material->outline << material->outlineWidth << material->shadow << material->shadowOffset
              << material->shadowSoftness;
    return !caret;
}

float Text::outlineWidthAt(float width, float size) {
    // For a width of 0.2 em, a character 20 units high keeps 0.2, since 5 / 20 is more; one 50
    // units high gets 5 / 50 = 0.1. A size of 0 skips the division.
    return size > 0 ? std::min(width, ThickestOutline / size) : width;
}

void Text::paintCoat(GraphicBrush& brush, const Coat& coat) const {
    const Vec2 origin = topLeft();
    for (const PlacedCharacter& character : getLayout().characters) {
        const GlyphAtlas::Entry& entry = global<GlyphAtlas>().find(character.glyph);
        if (!entry.texture)
            continue;
        const float spread = outlineWidthAt(coat.spread, character.size);
        // The part of Reach that this coat leaves unused is cut from all four sides, so a plain
        // face gets a smaller quad than a wide, soft shadow.
        const float unusedMargin = GlyphAtlas::Reach - (spread + coat.softness + EdgeMargin);
        brush.setTexture(entry.texture, nullptr, true);
        const Rect& field = entry.bounds;
        const Rect inked = Rect::fromMinMax(field.min() + unusedMargin, field.max() - unusedMargin);
        GraphicBrush::Quad quad;
        std::ranges::transform(cornersOf(inked), quad.begin(), [&](Vec2 corner) {
            // Measured against the whole field, not the trimmed quad, so that trimming cuts away
            // margin without stretching the glyph.
            const Vec2 fromTopLeft = Vec2(corner.x - field.x, field.max().y - corner.y) / field.size();
            // Corners are in em from the pen, so points at height 0 stay put and a corner 0.5 em
            // up moves 0.1 em to the right. The texture coordinates ignore the slant, which is
            // what makes the glyph lean.
            const Vec2 slant(character.isItalic ? corner.y * ItalicSlant : 0, 0);
            // Needed for the outline and the shadow too: their alpha is multiplied by the face's,
            // so they fade together with the letter.
            const Color face = faceColor(character, corner);
            BatchVertex vertex = brush.vertex(origin + character.pen + (corner + slant + coat.offset) * character.size,
                                              glm::mix(entry.uvTopLeft, entry.uvBottomRight, fromTopLeft),
                                              coat.color ? coat.color->withAlpha(coat.color->a * face.a) : face);
            // A level of 0.5 is the glyph's own edge, and lowering it by the spread moves the edge
            // outwards. Both edges and both colours are equal, so each coat is drawn as a single
            // shape.
            vertex.edge = vertex.outlineEdge = 0.5f - toFieldLevels(spread);
            vertex.outlineColor = vertex.color;
            vertex.softness = toFieldLevels(coat.softness);
            return vertex;
        });
        brush.add(quad);
    }
}

void Text::paintCaret(GraphicBrush& brush) const {
    TextSettings settings = styleSettings();
    settings.box = getRect().size();
    // An empty text still has a place where its first character would stand.
    const TextLayout layout = text.empty() ? layOutText("\u200b", settings) : getLayout();
    if (layout.characters.empty())
        return;
    // With three characters, a caret of 1 stands at the left side of the second, and one of 3 or
    // more at the right side of the last.
    const bool isAtEnd = *caret >= layout.characters.size();
    const Rect beside = (isAtEnd ? layout.characters.back() : layout.characters[*caret]).bounds();
    // Centred on the seam between two letters, so that it stands in the gap rather than on the next letter's edge.
    const float width = CaretWidth * beside.height;
    const float seam = isAtEnd ? beside.max().x : beside.x;
    const Rect bar{seam - width / 2, beside.y, width, beside.height};
    const Color barColor = caretColor ? caretColor->withAlpha(caretColor->a * color.a) : color;

    brush.setTexture(nullptr);
    GraphicBrush::Quad quad;
    std::ranges::transform(cornersOf(bar), quad.begin(),
                           [&](Vec2 corner) { return brush.vertex(topLeft() + corner, Vec2(0), barColor); });
    brush.add(quad);
}

Color Text::faceColor(const PlacedCharacter& character, Vec2 pointInEm) const {
    // A character with its own colour takes no gradient from the text, only its alpha.
    if (character.color)
        return character.color->withAlpha(character.color->a * color.a);
    // The gradient spans the glyph's advance and GradientHeight above the pen. The lower limit
    // keeps the width above 0 for a glyph that does not advance.
    return colorAt(pointInEm, {0, 0, std::max(character.glyph.advance, EdgeMargin), GradientHeight});
}

TextSettings Text::styleSettings() const {
    return {.font = font,
            .fontSize = fontSize,
            .lineSpacing = lineSpacing,
            .characterSpacing = characterSpacing,
            .alignment = alignment,
            .wraps = wrap,
            .hasTags = richText,
            .hasKerning = kerning,
            .isItalic = italic,
            .readingBases = readingBases,
            .readingTop = readingTop};
}

const TextLayout& Text::preferredLayout(float width) const {
    TextSettings settings = styleSettings();
    settings.box.x = width;
    // Two caches, so that asking for the preferred width and then the wrapped height does not make
    // each call throw out the other's layout.
    return (width > 0 ? _wrapped : _unwrapped).get(text, settings);
}

Vec2 Text::topLeft() const {
    const Rect rect = getRect();
    return {rect.x, rect.max().y};
}

void Text::reportProblems() const {
    const TextLayout& layout = getLayout();
    for (const char32_t missing : layout.missingCharacters)
        Problems::report("{}: no font has U+{:04X}", object().getPath(), static_cast<uint32_t>(missing));
    if (layout.overflows && !overflow) {
        Problems::report("{}: \"{}\" overflows its box: {:.0f} x {:.0f} in {:.0f} x {:.0f}", object().getPath(), text,
                         layout.size.x, layout.size.y, getRect().width, getRect().height);
    }
}

}  // namespace tide
