#pragma once

#include <litehtml/litehtml.h>

#include <deque>
#include <map>
#include <memory>

#include "engine/text/fonts.h"
#include "engine/web/page_canvas.h"

namespace tide {

/// Gives litehtml the game's fonts and files, and paints what it lays out. Private to WebPage.
class PageHost final : public litehtml::document_container {
public:
    /// A picture of the pages: its size, read from its file, and where it was last drawn. The file is read again
    /// when it is drawn elsewhere, so that a large picture (the advert card's sea, 13 MB whole) is never held whole.
    struct Picture {
        std::string url;
        int width = 0;
        int height = 0;
        std::optional<PlacedPicture> placed;
    };

    explicit PageHost(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}
    virtual ~PageHost() = default;

    const std::string& baseUrl() const { return _baseUrl; }
    void setViewSize(int width, int height) { _view = {0, 0, width, height}; }
    void paint(litehtml::document& document, PageCanvas& canvas, float scroll, float scale);

    // Text.
    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void transform_text(std::string&, litehtml::text_transform) override {}
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Boxes.
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool isRoot) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;

    // Files.
    void load_image(const char* source, const char* baseUrl, bool) override;
    void get_image_size(const char* source, const char* baseUrl, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& baseUrl) override;
    void set_base_url(const char* url) override;

    // The view.
    void get_client_rect(litehtml::position& client) const override { client = _view; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;

    // A view in a game has no title bar or cursor, and finds its links itself.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    static constexpr int DefaultFontSize = 28;

    struct PageFont {
        Font font;
        float size;
        bool isUnderlined;
        std::map<char32_t, GlyphBitmap> drawnGlyphs{};
    };

    PageFont& fontOf(litehtml::uint_ptr handle) { return _fonts[handle - 1]; }
    std::optional<std::vector<uint8_t>> readFile(const std::string& url) const;
    Picture& picture(const std::string& source, const std::string& baseUrl);
    RoundedBox toCanvas(const litehtml::position& place, const litehtml::border_radiuses& radii = {}) const;

    std::string _baseUrl;
    litehtml::position _view;
    std::deque<PageFont> _fonts;
    /// Shared by every page that shows them: a page that is made again, as a countdown's each second, finds its
    /// pictures already placed.
    std::map<std::string, std::shared_ptr<Picture>> _pictures;
    PageCanvas* _canvas = nullptr;  ///< Set while painting.
    float _scale = 1;
};

}  // namespace tide
