/*
 * Loads web pages from the network or the bundled site and shows them as textures over the game. A
 * fetched page ends in loadHtml, which lays it out, or in onPageError. Touches, the wheel and the
 * glide all move _scroll through scrollTo, which raises _needsPaint on a change, so draw repaints
 * only when something moved or was laid out. Views stand in one global list: it is drawn from
 * front to back and offered events from back to front, so the last entry is on top. Page positions
 * run down in CSS pixels and screen positions run up in pixels; scale, screenRect and toPage lead
 * from one to the other.
 */
#include "engine/web/web_view.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/core/snapshot.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/http.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/web/page_canvas.h"
#include "engine/web/web_address.h"

namespace tide {
namespace {

constexpr Vec2 SmallestCanvas{1600, 900};
constexpr int StatusOk = 200;
constexpr int StatusNotFound = 404;

// In CSS pixels.
constexpr float DragThreshold = 12;
constexpr float WheelStep = 110;
// In CSS pixels per second. A released page slower than this stops instead of creeping on.
constexpr float SlowestGlide = 20;
constexpr float ScrollBarWidth = 10;
constexpr float ScrollBarMargin = 6;

constexpr float GlideLeftAfterOneSecond = 0.04f;
constexpr Rgba8 Paper{255, 255, 255, 255};
constexpr Rgba8 ScrollBarColor{29, 79, 143, 130};

/// Every view, in the order in which they were last shown.
struct AllViews {
    std::vector<Ref<WebView>> list;
};

// Drops empty references together with the view's old entry, so that a view stands in the list
// once, at the end.
void raiseToTop(WebView* view) {
    auto& list = global<AllViews>().list;
    std::erase_if(list, [&](const Ref<WebView>& other) { return !other || other == view; });
    list.emplace_back(view);
}

}  // namespace

// The view is listed while still hidden, so update serves its loads before the first show.
WebView::WebView() {
    raiseToTop(this);
}

WebView::~WebView() = default;

void WebView::loadUrl(const std::string& url) {
    _reply.reset();
    const int load = ++_loadCount;
    // Both steps are posted, and the start event goes first. If loadUrl is called twice in a row,
    // the first fetch finds _loadCount at 2 while its own load is 1 and does nothing;
    // onPageStarted is still raised for both.
    Async::post({this, [=, this] { onPageStarted(url); }});
    Async::post({this, [=, this] {
                     if (load == _loadCount)
                         fetch(url);
                 }});
}

void WebView::loadHtml(const std::string& html, const std::string& baseUrl) {
    _reply.reset();
    // Outdates a fetch that loadUrl posted and that has not run yet, which would otherwise replace
    // this page.
    ++_loadCount;
    _page = std::make_unique<WebPage>(html, baseUrl);
    // Before layOut, which clamps the scroll to the new page and would otherwise start from the
    // old page's place.
    _scroll = _previousScroll = _velocity = 0;
    layOut();
    Async::post({this, [=, this] { onPageFinished(StatusOk, baseUrl); }});
}

void WebView::setCookie(const std::string& url, const std::string& cookie) {
    // One cookie is kept, and a later call replaces it. fetch reduces its address in the same way
    // before comparing, so the path given here does not matter.
    _cookieSite = resolveAddress(url, "/");
    _cookie = cookie;
}

void WebView::fetch(const std::string& url) {
    _url = url;
    if (!url.starts_with(BundledSite)) {
        HttpCall call{url};
        if (!_userAgent.empty())
            call.headers.emplace_back("User-Agent", _userAgent);
        if (!_cookie.empty() && resolveAddress(url, "/") == _cookieSite)
            call.headers.emplace_back("Cookie", _cookie);
        _reply = platform().http().send(call);
    } else if (platform().failures().fails(Service::Web)) {
        onPageError(Unreachable, HttpReply::unreachable().error);
    } else if (const auto file = findBundledFile(url, Application::language())) {
        // A bundled page is loaded at once, with no reply to wait for. A file that was found but
        // cannot be read gives an empty page.
        loadHtml(std::string(asText(Assets::read(*file).value_or(Bytes()))), url);
    } else {
        onPageError(StatusNotFound, "There is no such page");
    }
}

void WebView::finishFetch() {
    // Taken out of the member first, so that the next update does not finish it again. The local
    // pointer also keeps the error text alive while listeners run.
    const auto reply = std::exchange(_reply, nullptr);
    if (reply->result == HttpReply::Result::Success)
        loadHtml(reply->text(), _url);
    else
        onPageError(reply->result == HttpReply::Result::ProtocolError ? reply->status : Unreachable, reply->error);
}

void WebView::follow(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https") {
        loadUrl(url);
    } else if (scheme == "mailto") {
        platform().device().openBrowser(url, {this, [this, url] { onLinkNotOpened(url); }});
    } else {
        const size_t start = std::min(url.find_first_not_of(":/", scheme.size()), url.size());
        const PageMessage message{url, url.substr(start, url.find('?', start) - start)};
        Async::post({this, [=, this] { onMessage(message); }});
    }
}

void WebView::setFrame(const Rect& frame) {
    _frame = frame;
    layOut();
}

void WebView::show() {
    // Showing a view that is already shown leaves the order as it is.
    if (!std::exchange(_isShown, true))
        raiseToTop(this);
}

void WebView::hide() {
    _isShown = false;
    // A finger still down must not scroll the page or tap a link if the view is shown again.
    _press.reset();
}

Rect WebView::screenRect() const {
    if (_isFullScreen)
        return Rect::fromMinMax({0, 0}, Screen::size());
    // Turns the frame, measured from the top, into a rectangle measured from the bottom: on a
    // screen 900 high, a frame at y 100 with height 300 gets y 900 - 400 = 500. Whole pixels keep
    // the canvas and the overlay the same size.
    return {std::round(_frame.x), std::round(Screen::size().y - _frame.max().y), std::round(_frame.width),
            std::round(_frame.height)};
}

std::vector<WebPage::Link> WebView::visibleLinks() const {
    std::vector<WebPage::Link> links = _page ? _page->links() : std::vector<WebPage::Link>();
    const Rect rect = screenRect();
    for (WebPage::Link& link : links)
        link.position = {rect.x + link.position.x * scale(), rect.max().y - (link.position.y - _scroll) * scale()};
    std::erase_if(links, [&](const WebPage::Link& link) { return !rect.contains(link.position); });
    return links;
}

std::vector<std::string> WebView::visibleTexts() const {
    std::vector<std::string> texts;
    if (!_page)
        return texts;
    for (const WebPage::Paragraph& paragraph : _page->paragraphs()) {
        if (!paragraph.text.empty() && paragraph.bottom > _scroll && paragraph.top < _scroll + viewSize().y)
            texts.push_back(paragraph.text);
    }
    return texts;
}

// Returns whether the event was used up. A full screen view swallows all key presses, though
// Escape alone does something, while of the pad it takes just the press of East.
bool WebView::take(const WindowEvent& event) {
    if (const auto* touch = std::get_if<Touch>(&event))
        return takeTouch(*touch);
    if (const auto* wheel = std::get_if<WheelTurn>(&event); wheel && screenRect().contains(wheel->position)) {
        scrollTo(_scroll - wheel->notches * WheelStep);
        return true;
    }
    if (const auto* press = std::get_if<KeyPress>(&event); press && _isFullScreen) {
        if (press->key == Key::Escape)
            Async::post({this, [this] { onBackKey(); }});
        return true;
    }
    // A pad's B is the back key of a page over the whole screen, for a player who holds a pad. Its release goes on to
    // the game, which may have seen the press begin.
    if (const auto* pad = std::get_if<PadChange>(&event);
        pad && _isFullScreen && pad->control == PadControl::East && pad->value >= 0.5f) {
        Async::post({this, [this] { onBackKey(); }});
        return true;
    }
    return false;
}

bool WebView::takeTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Down) {
        if (!screenRect().contains(touch.position))
            return false;
        // A second finger that comes down takes the press over; the first is then ignored until it
        // comes down again.
        _press = Press{touch.finger, touch.position, _scroll};
        _velocity = 0;
        return true;
    }
    if (!_press || _press->finger != touch.finger)
        return false;

    const Vec2 moved = (touch.position - _press->start) / scale();
    // Once a drag, the press stays one, so a finger that returns to its start does not tap a link.
    _press->isDrag |= glm::length(moved) > DragThreshold;
    if (_press->isDrag)
        scrollTo(_press->startScroll + moved.y);
    // The press is cleared before the page is looked at, so that it ends even when there is no
    // page.
    if (touch.phase == Touch::Phase::Up && !std::exchange(_press, std::nullopt)->isDrag && _page) {
        if (const auto url = _page->linkAt(toPage(touch.position)))
            follow(*url);
    }
    return true;
}

void WebView::update() {
    // Catches changes that lay nothing out themselves: a new screen size and setFullScreen.
    if (_laidOutSize != screenRect().size())
        layOut();
    glide();
    // Last, because a listener may destroy the view.
    if (_reply && _reply->isDone())
        finishFetch();
}

void WebView::layOut() {
    _laidOutSize = screenRect().size();
    _needsPaint = true;
    if (_page)
        _page->layOut(viewSize());
    // The page may have become shorter, so the old scroll is clamped again.
    scrollTo(_scroll);
}

void WebView::glide() {
    const float seconds = Time::unscaledDeltaTime();
    if (_press && seconds > 0) {
        // Half the old speed and half this frame's. From rest, a drag of 10 CSS pixels in 0.02 s
        // is 500 a second, so the velocity becomes 250 and, at the same pace, 375 a frame later.
        _velocity = std::lerp(_velocity, (_scroll - _previousScroll) / seconds, 0.5f);
    } else if (std::abs(_velocity) > SlowestGlide) {
        scrollTo(_scroll + _velocity * seconds);
        // The power makes the slowing independent of the frame rate: 1000 falls to 200 after half
        // a second and to 40 after a whole one.
        _velocity *= std::pow(GlideLeftAfterOneSecond, seconds);
    }
    _previousScroll = _scroll;
}

void WebView::scrollTo(float scroll) {
    // Layout rounds the view up to whole pixels; that much is nothing to scroll to.
    const float overhang = _page ? _page->height() - std::ceil(viewSize().y) : 0;
    // A page 1500 high in a view of 900 scrolls from 0 to 600; one that fits stays at 0.
    scroll = std::clamp(scroll, 0.0f, std::max(overhang, 0.0f));
    _needsPaint |= scroll != _scroll;
    _scroll = scroll;
}

void WebView::draw() {
    // Leaves _needsPaint raised, so the view is painted once its frame has a size. The texture
    // below exists because the flag starts raised and paint creates it.
    if (screenRect().width < 1 || screenRect().height < 1)
        return;
    if (std::exchange(_needsPaint, false))
        paint();
    Graphics::drawOverlay(*_texture, screenRect());
}

void WebView::paint() {
    const Vec2 size = screenRect().size();
    PageCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y), Paper);
    if (_page)
        _page->paint(canvas, _scroll, scale());

    if (_page && _page->height() > std::ceil(viewSize().y)) {
        const float margin = ScrollBarMargin * scale();
        // With a view of 900, a margin of 6 and a page of 1776, the track of 888 gives half a
        // pixel to a CSS pixel: the bar spans 6 to 456 at the top and 444 to 894 at the end.
        const float pixelsPerPage = (size.y - 2 * margin) / _page->height();
        RoundedBox bar{size.x - margin - ScrollBarWidth * scale(), margin + _scroll * pixelsPerPage, size.x - margin,
                       margin + (_scroll + viewSize().y) * pixelsPerPage};
        bar.radii.fill(ScrollBarWidth * scale());
        canvas.fill(bar, ScrollBarColor);
    }

    const Bitmap& picture = canvas.bitmap();
    if (!_texture || _texture->width() != picture.width || _texture->height() != picture.height) {
        _texture = std::make_unique<Texture>(picture.width, picture.height);
        // Painted whole each time, the page is held by the graphics device alone once sent.
        _texture->isLetGoOfOnceSent = true;
    }
    _texture->update(picture.bytes());
}

float WebView::scale() const {
    // The smaller ratio, so that at least 1600 by 900 CSS pixels fit the screen: 1920 by 1080
    // gives 1.2, and 1600 by 1200 gives 1.
    return std::min(Screen::size().x / SmallestCanvas.x, Screen::size().y / SmallestCanvas.y);
}

Vec2 WebView::toPage(Vec2 screenPosition) const {
    const Rect rect = screenRect();
    return Vec2(screenPosition.x - rect.x, rect.max().y - screenPosition.y) / scale() + Vec2(0, _scroll);
}

namespace {

/// The views shown now, in a list kept from frame to frame: asked of every touch and every frame drawn.
Snapshot<Ref<WebView>> shownNow() {
    Snapshot<Ref<WebView>> views;
    for (const Ref<WebView>& view : global<AllViews>().list) {
        if (view && view->isShown())
            views.push_back(view);
    }
    return views;
}

}  // namespace

std::vector<Ref<WebView>> WebViews::shown() {
    return shownNow().list();
}

bool WebViews::covers(Vec2 position) {
    const Snapshot<Ref<WebView>> views = shownNow();
    return std::ranges::any_of(views, [&](const auto& view) { return view->screenRect().contains(position); });
}

bool WebViews::coversScreen() {
    const Snapshot<Ref<WebView>> views = shownNow();
    return std::ranges::any_of(views, [](const auto& view) { return view->_isFullScreen; });
}

bool WebViews::take(const WindowEvent& event) {
    const Snapshot<Ref<WebView>> views = shownNow();
    // From the top view down, stopping at the first one that takes the event.
    return std::ranges::any_of(views | std::views::reverse, [&](const auto& view) { return view->take(event); });
}

void WebViews::update() {
    // Hidden views are updated too, so their loads finish. The copy and the check for null are
    // needed because a listener may create or destroy views during the loop.
    for (const Ref<WebView>& view : Snapshot(global<AllViews>().list)) {
        if (view)
            view->update();
    }
}

void WebViews::draw() {
    const Snapshot<Ref<WebView>> views = shownNow();
    for (const Ref<WebView>& view : views)
        view->draw();
}

}  // namespace tide
