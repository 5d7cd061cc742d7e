#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_material.h"

namespace tide {

/// Words in a rectangle. It is laid out again whenever a field or the rectangle has changed; a side of length 0 sets no
/// limit. A text that stays too large for its rectangle, or has a character that no font has, is a problem.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    Font font = Font::ExtraBold;
    float fontSize = 32;
    float minFontSize = 0;  ///< Above 0, the text shrinks as far as this to fit, while `bestFit` is on.
    bool bestFit = true;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool overflow = false;  ///< Whether it is meant to pass the rectangle's edges.
    float lineSpacing = 1;
    float characterSpacing = 0;  ///< In hundredths of an em.
    bool italic = false;
    bool kerning = true;
    bool richText = true;  ///< Whether tags apply; see parseMarkup.
    Ref<TextMaterial> material;
    std::optional<size_t> caret;      ///< The character before which an input field's caret is drawn.
    std::optional<Color> caretColor;  ///< The caret's own colour; the text's colour when unset.
    /// Where small readings stand over the words, and how high they reach: see TextSettings. Set by code only.
    std::vector<int> readingBases;
    float readingTop = 0;

    /// Raised before the frame is drawn, when the characters have moved.
    Event<> onRebuilt;

    // Measuring, at once and without drawing.
    /// Unwrapped, at the full size.
    float getPreferredWidth() const { return preferredLayout(0).size.x; }
    /// Wrapped to the present width, at the full size.
    float getPreferredHeight() const { return preferredLayout(wrap ? getRect().width : 0).size.y; }
    Vec2 getRenderedSize() const { return getLayout().size; }
    /// The width that other words would have in this text's style; 0 for a character that cannot be drawn.
    float measureWidth(std::string_view words) const;
    const TextLayout& getLayout() const;
    /// The box of one character of the layout, in the object's own space.
    Rect getCharacterBounds(size_t index) const;
    /// The words without their tags.
    std::string getPlainText() const;

    /// The engine's call, once a frame.
    void refresh();
    void describe(Fields& fields) override;

    /// The width in em of an outline asked to be `width` em wide, on a character `size` units high: in proportion up to
    /// a few units, and no thicker above.
    static float outlineWidthAt(float width, float size);

private:
    /// A layout, and what it was made from.
    struct CachedLayout {
        std::string text;
        std::optional<TextSettings> settings;
        CjkVariant variant{};
        TextLayout layout;
        int version = 0;

        const TextLayout& get(const std::string& newText, const TextSettings& newSettings);
    };

    /// One of the coats that make up the picture of a text: shadow, outline, face.
    struct Coat {
        std::optional<Color> color;  ///< None for the face.
        float spread = 0;
        float softness = 0;
        Vec2 offset{0, 0};
    };

    void onEnable() override;
    void onDisable() override;
    void paint(GraphicBrush& brush) override;
    bool writeLooks(GraphicLooks& looks) const override;
    void paintCoat(GraphicBrush& brush, const Coat& coat) const;
    void paintCaret(GraphicBrush& brush) const;
    Color faceColor(const PlacedCharacter& character, Vec2 pointInEm) const;

    TextSettings styleSettings() const;
    const TextLayout& preferredLayout(float width) const;
    Vec2 topLeft() const;
    void reportProblems() const;

    mutable CachedLayout _shown;
    mutable CachedLayout _unwrapped;
    mutable CachedLayout _wrapped;
    int _refreshedVersion = 0;
    int _unchangedFrames = 0;
};

}  // namespace tide
