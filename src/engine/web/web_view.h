#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/platform/window_event.h"
#include "engine/web/web_page.h"

namespace tide {

class Texture;
struct HttpReply;

/// An address that a page navigated to in order to tell the game something.
struct PageMessage {
    std::string rawText;  ///< The whole address: "tidecast://open?url=x".
    std::string path;     ///< What stands between the scheme and any question mark: "open".
};

/// Shows a web page above everything else, scrolls it and follows its links. A CSS pixel is a canvas unit.
/// It starts hidden. Its events are raised between frames, and a listener may destroy the view.
class WebView final : public Object {
public:
    /// The scheme of messages. A link whose scheme is not http, https or mailto is also passed on as a message.
    static constexpr const char* MessageScheme = "tidecast";
    /// The error code of a page that could not be reached; otherwise the code is an HTTP status.
    static constexpr int Unreachable = -1;

    WebView();
    ~WebView() override;

    // Loading. See web_address.h for the pages that come with the game.
    void loadUrl(const std::string& url);
    void loadHtml(const std::string& html, const std::string& baseUrl);
    void setUserAgent(const std::string& userAgent) { _userAgent = userAgent; }
    /// Sent with later requests to the same site as `url`.
    void setCookie(const std::string& url, const std::string& cookie);

    Event<const std::string&> onPageStarted;
    Event<int /*status*/, const std::string& /*url*/> onPageFinished;
    Event<int /*code*/, const std::string& /*message*/> onPageError;
    Event<const PageMessage&> onMessage;
    /// Raised when no browser opened a mailto link of the page, perhaps some frames after the tap.
    Event<const std::string& /*url*/> onLinkNotOpened;

    // Showing.
    /// In pixels from the top left.
    void setFrame(const Rect& frame);
    /// Covers the whole screen, whatever its size, and takes the keys as well as the touches.
    void setFullScreen() { _isFullScreen = true; }
    void show();
    void hide();
    bool isShown() const { return _isShown; }
    /// Raised for the back key, or a pad's B, while the view is full screen.
    Event<> onBackKey;

    // What the player sees. Positions are screen pixels from the bottom left.
    Rect screenRect() const;
    std::vector<WebPage::Link> visibleLinks() const;
    std::vector<std::string> visibleTexts() const;
    /// How far the page has moved up, in CSS pixels.
    float scroll() const { return _scroll; }

private:
    friend class WebViews;

    /// A finger that came down on the view.
    struct Press {
        int finger = 0;
        Vec2 start{};
        float startScroll = 0;
        bool isDrag = false;
    };

    void fetch(const std::string& url);
    void finishFetch();
    void follow(const std::string& url);

    bool take(const WindowEvent& event);
    bool takeTouch(const Touch& touch);
    void update();
    void layOut();
    void glide();
    void scrollTo(float scroll);

    void draw();
    void paint();

    float scale() const;
    Vec2 viewSize() const { return screenRect().size() / scale(); }
    Vec2 toPage(Vec2 screenPosition) const;

    std::unique_ptr<WebPage> _page;
    std::string _url;
    std::shared_ptr<const HttpReply> _reply;
    int _loadCount = 0;  ///< Tells the latest load from those it replaced.
    std::string _userAgent;
    std::string _cookieSite;
    std::string _cookie;

    Rect _frame;
    bool _isFullScreen = false;
    bool _isShown = false;
    Vec2 _laidOutSize{};

    std::optional<Press> _press;
    float _scroll = 0;
    float _previousScroll = 0;
    float _velocity = 0;

    std::unique_ptr<Texture> _texture;
    bool _needsPaint = true;
};

/// The web views on the screen, which the engine serves before the game and draws after it.
class WebViews {
public:
    /// The bottom one first.
    static std::vector<Ref<WebView>> shown();
    /// Whether a touch at this point would go to a web view.
    static bool covers(Vec2 position);
    /// Whether one of them hides the whole game.
    static bool coversScreen();

    /// True when the event was a view's, and the game must not see it.
    static bool take(const WindowEvent& event);
    static void update();
    static void draw();
};

}  // namespace tide
