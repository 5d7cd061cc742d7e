#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tide {

class PageCanvas;

/// A parsed HTML document. Measures are CSS pixels from the top left of the page.
/// Scripts do not run, and style sheets and pictures are read from the bundled site only.
class WebPage {
public:
    struct Link {
        std::string id;
        std::string url;
        std::string text;
        Vec2 position{};  ///< A point on it.
    };

    struct Paragraph {
        std::string text;
        float top = 0;
        float bottom = 0;
    };

    WebPage(const std::string& html, const std::string& baseUrl);
    ~WebPage();

    void layOut(Vec2 viewSize);
    float height() const;

    std::optional<std::string> linkAt(Vec2 point) const;
    std::vector<Link> links() const;
    /// The headings, paragraphs, list items and table cells.
    std::vector<Paragraph> paragraphs() const;

    /// Paints the view from `scroll` down, with `scale` canvas pixels to a CSS pixel.
    void paint(PageCanvas& canvas, float scroll, float scale) const;

private:
    struct Document;

    std::unique_ptr<Document> _document;
};

}  // namespace tide
