/*
 * Loads an HTML page into litehtml, lays it out, and answers where its links and paragraphs are.
 * The constructor parses the page, and layOut must run before heights, places or painting mean
 * anything. Places are in unscaled page pixels from the top of the page; scroll and scale come in
 * when painting. The drawing and file work is left to the PageHost that the document owns.
 */
#include "engine/web/web_page.h"

#include <cmath>
#include <sstream>

#include "engine/web/page_host.h"
#include "engine/web/web_address.h"

namespace tide {
namespace {

/// How elements look before a page says otherwise. litehtml brings no such sheet of its own.
constexpr const char* DefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, figure,
    header, footer, main, nav, section, article, aside { display: block }
    head, title, meta, link, base, style, script { display: none }
    html { width: 100%; position: relative }
    body { margin: 24px; color: #0b2550 }
    p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4 { margin-top: 0.7em; margin-bottom: 0.7em }
    h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
    h1 { font-size: 1.6em }
    h2 { font-size: 1.25em }
    h3 { font-size: 1.1em }
    small { font-size: 0.86em }
    center { text-align: center }
    pre { white-space: pre }
    br { display: block }
    hr { margin: 1em 0; border-top: 2px solid #b9cfe6 }
    a { color: #0b6fc2; text-decoration: underline }
    u { text-decoration: underline }
    img { display: inline-block }
    ul, ol, dd, blockquote { padding-left: 1.5em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 4px; vertical-align: middle }
)";

// Runs of white space become one space, and those at the ends go: " Terms\n of  use" gives "Terms
// of use".
std::string wordsOf(const litehtml::element::ptr& element) {
    std::string text;
    element->get_text(text);
    std::istringstream stream(text);
    std::string words;
    for (std::string word; stream >> word;)
        words += words.empty() ? word : " " + word;
    return words;
}

/// An inline element has no box of its own, so it is found by its first word or picture.
litehtml::position firstBoxOf(const litehtml::element::ptr& element) {
    // Goes depth first and stops at the first box with a width. If there is none, the result has
    // width 0, so callers must allow for that.
    litehtml::position box = element->get_placement();
    for (size_t i = 0; box.width == 0 && i < element->get_children_count(); ++i)
        box = firstBoxOf(element->get_child(static_cast<int>(i)));
    return box;
}

}  // namespace

struct WebPage::Document {
    Document(const std::string& html, const std::string& baseUrl) : host(baseUrl) {
        // The default sheet must be in the context before the document is made, since parsing
        // applies it.
        context.load_master_stylesheet(DefaultStyle);
        tree = litehtml::document::createFromUTF8(html.c_str(), &host, &context);
    }

    std::string addressOf(const litehtml::element& link) const {
        return resolveAddress(host.baseUrl(), link.get_attr("href"));
    }

    // The order matters: members are destroyed from the last to the first, so the tree goes while
    // the host and context it uses are still there.
    PageHost host;
    litehtml::context context;
    litehtml::document::ptr tree;
};

WebPage::WebPage(const std::string& html, const std::string& baseUrl)
    : _document(std::make_unique<Document>(html, baseUrl)) {}

// Defined here, where Document is a complete type, as deleting it requires.
WebPage::~WebPage() = default;

void WebPage::layOut(Vec2 viewSize) {
    const int width = static_cast<int>(std::ceil(viewSize.x));
    // The size must be set first: media_changed asks the host for it to choose the media rules,
    // and render then lays out with the styles that result. Fractions round up, so a view 320.5
    // wide is laid out at 321.
    _document->host.setViewSize(width, static_cast<int>(std::ceil(viewSize.y)));
    _document->tree->media_changed();
    _document->tree->render(width);
}

float WebPage::height() const {
    return static_cast<float>(_document->tree->height());
}

std::optional<std::string> WebPage::linkAt(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // Starts at the innermost element under the point and climbs, so a word or picture inside a
    // link finds the link around it. The same point is given as page and as view position, as no
    // scroll is counted here.
    for (auto element = _document->tree->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        if (element->get_attr("href"))
            return _document->addressOf(*element);
    }
    return std::nullopt;
}

std::vector<WebPage::Link> WebPage::links() const {
    std::vector<Link> links;
    for (const auto& element : _document->tree->root()->select_all("a[href]")) {
        const litehtml::position box = firstBoxOf(element);
        // Whole-number halves: a box at 10 that is 41 wide has its centre at 30.
        const Vec2 centre(box.x + box.width / 2, box.y + box.height / 2);
        const std::string url = _document->addressOf(*element);
        // Keeps a link only if a tap on its centre would lead to the same address. One that is
        // hidden or covered by something else is thus left out.
        if (linkAt(centre) == url)
            links.push_back({element->get_attr("id", ""), url, wordsOf(element), centre});
    }
    return links;
}

std::vector<WebPage::Paragraph> WebPage::paragraphs() const {
    std::vector<Paragraph> paragraphs;
    // A lambda cannot call itself by name, so it is handed itself as an argument.
    const auto collect = [&](const auto& self, const litehtml::element::ptr& element) -> void {
        // A hidden element takes everything inside it along.
        if (!element->is_visible())
            return;
        if (litehtml::value_in_list(element->get_tagName(), "p;h1;h2;h3;h4;h5;h6;li;dt;dd;td;th;pre")) {
            const litehtml::position box = element->get_placement();
            paragraphs.push_back({wordsOf(element), static_cast<float>(box.top()), static_cast<float>(box.bottom())});
            // Does not look inside a block that was taken, or the text of a "p" within an "li"
            // would be listed twice. Text that lies in none of these tags, as straight in a "div",
            // is not listed.
            return;
        }
        for (size_t i = 0; i < element->get_children_count(); ++i)
            self(self, element->get_child(static_cast<int>(i)));
    };
    collect(collect, _document->tree->root());
    return paragraphs;
}

void WebPage::paint(PageCanvas& canvas, float scroll, float scale) const {
    _document->host.paint(*_document->tree, canvas, scroll, scale);
}

}  // namespace tide
