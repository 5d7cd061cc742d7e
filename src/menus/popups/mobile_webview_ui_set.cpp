/*
 * Shows a web page over the object's rectangle and turns the page's messages into events, browser
 * openings or further pages. openWebView loads an address at once, but a bundled page is only
 * checked and marked busy, then read by processUpdate; both ways end in afterLoad, which places
 * and shows the view. _close tells the later steps that the view was closed in the meantime, while
 * _open keeps processUpdate placing it. _isGivingWay holds the view back as long as a message
 * window stands.
 */
#include "menus/popups/mobile_webview_ui_set.h"

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/web/web_address.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "menus/launcher/mobile_popup_utility.h"

namespace tide {

TIDE_TYPE(MobileWebviewUISet);

namespace {

/// The error of a page that was left for another before it had loaded, which is no failure.
constexpr int CancelledLoad = -999;
constexpr std::string_view ScreenPrefix = "screen:";

// Builds the start that a page's link must have: the path "countUpPage?url=" gives the message
// scheme followed by "://countUpPage?url=".
std::string schemePrefix(std::string_view path) {
    return std::string(WebView::MessageScheme) + "://" + std::string(path);
}

}  // namespace

EncryptDecryptKey::Data MobileWebviewUISet::getPageKeys() {
    return EncryptDecryptKey::Data::fromSettings("pageKey", "pageIv");
}

// Refuses names that are empty, start at the root or hold a backslash, colon or null character,
// then looks at each part between slashes. "help/index.html" is appended to the folder;
// "help/../x" fails at its second part.
std::optional<std::string> MobileWebviewUISet::confinedPath(const std::string& folder, const std::string& page) {
    if (page.empty() || page.front() == '/' || page.find('\\') != std::string::npos ||
        page.find(':') != std::string::npos || page.find('\0') != std::string::npos)
        return std::nullopt;
    size_t start = 0;
    // With "a/b", size 3, the parts are "a" (0 to 1) and "b" (2 to 3), and start becomes 4, which
    // ends the loop. The <= also admits the empty part after a closing slash.
    while (start <= page.size()) {
        const size_t end = std::min(page.find('/', start), page.size());
        const std::string_view part = std::string_view(page).substr(start, end - start);
        if (part == ".." || part == ".")
            return std::nullopt;
        start = end + 1;
    }
    return folder + page;
}

std::optional<std::string> MobileWebviewUISet::browserAddress(const std::string& rawText, const std::string& prefix) {
    if (!rawText.starts_with(prefix))
        return std::nullopt;
    const std::string address = rawText.substr(prefix.size());
    const std::string scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    // Nothing that could end the address early or smuggle in another.
    for (const char c : address) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
        // refused as if they were control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`' || c == '\\' || c == 0x7f)
            return std::nullopt;
    }
    return address;
}

void MobileWebviewUISet::processAwake() {
    FwUIBase::processAwake();
    _webView.onPageStarted.add({this, &MobileWebviewUISet::onPageStarted});
    _webView.onPageFinished.add({this, &MobileWebviewUISet::onPageFinished});
    _webView.onPageError.add({this, &MobileWebviewUISet::onPageError});
    _webView.onMessage.add({this, &MobileWebviewUISet::onMessage});
    _webView.onLinkNotOpened.add({this, &MobileWebviewUISet::sayNotOpened});
}

void MobileWebviewUISet::processInitialize() {
    FwUIBase::processInitialize();
    // Updates read the bundled page, bring the view back after a message and keep it in place.
    setUpdateFlag(UpdateType::Update, true);
}

void MobileWebviewUISet::processUpdate() {
    FwUIBase::processUpdate();
    if (_isBusy)
        readLocalPage();
    if (_isGivingWay && !MobilePopupUtility::IsCmnMessageOpen()) {
        _isGivingWay = false;
        // A page that was closed while the message stood stays hidden.
        if (_open)
            _webView.show();
    }
    if (_open)
        placeView();
}

void MobileWebviewUISet::processOnDestroy() {
    _webView.hide();
    FwUIBase::processOnDestroy();
}

void MobileWebviewUISet::openWebView(const std::string& htmlName, const std::string& cookies, bool onPageErrorReceived,
                                     bool isLoaclHTML, bool isUrlOSFromat) {
    _cookies = cookies;
    _onPageErrorReceived = onPageErrorReceived;
    _isLoaclHTML = isLoaclHTML;
    _isUrlOSFromat = isUrlOSFromat;
    // Cleared before loading, because an error reported during loadUrl sets it again through
    // closeWebView, and the test after the load relies on that.
    _close = false;
    if (isLoaclHTML) {
        startLocalPage(htmlName);
        return;
    }
    // Set before the load, so that the first request can carry it. Bundled pages have returned by
    // now and use no cookie.
    if (!cookies.empty())
        _webView.setCookie(htmlName, cookies);
    _webView.loadUrl(htmlName);
    // A page that fails at once has closed the view already.
    if (!_close)
        afterLoad();
}

void MobileWebviewUISet::startLocalPage(const std::string& page) {
    const auto path = confinedPath(pageFolder(), page);
    if (!path) {
        Problems::report("a page asked for \"{}\", which lies outside the game's pages", page);
        afterLoad();
        return;
    }
    _localPath = *path;
    // The page is read a frame later, as a request would be answered.
    _isBusy = true;
}

void MobileWebviewUISet::readLocalPage() {
    _isBusy = false;
    // A page that arrives after the view was closed is dropped.
    if (_close)
        return;
    const auto bytes = Assets::read(_localPath);
    // A page that can't be read and one that can't be deciphered both leave text empty and are
    // handled alike below.
    const auto text = bytes ? EncryptDecrypt::DecryptData(getPageKeys(), *bytes) : std::nullopt;
    if (!text) {
        // The player hears of it as of a page that did not come, and goes back to the title.
        Problems::report("the page {} could not be read", _localPath);
        if (_onPageErrorReceived) {
            closeWebView();
            MobilePopupUtility::openNetworkErrorPopup();
            return;
        }
    } else {
        _webView.loadHtml(std::string(asText(*text)), BundledSite + _localPath);
    }
    // Tested a second time, since loading the text may itself report an error that closes the
    // view.
    if (!_close)
        afterLoad();
}

// Places the view before showing it, so that it does not appear at its former spot. _open is set
// even while a message holds the view back; processUpdate needs it to show the page afterwards.
void MobileWebviewUISet::afterLoad() {
    placeView();
    if (!_isGivingWay)
        _webView.show();
    _open = true;
}

void MobileWebviewUISet::placeView() {
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::SystemUI);
    if (!camera || !getRectTransform())
        return;
    const Rect bounds = screenBounds(object(), *camera->getCamera());
    const float screenHeight = Screen::size().y;
    // Turns a rectangle measured from the bottom of the screen into one measured from the top. On
    // a screen 1200 high, y 300 and height 500 give 1200 - 300 - 500 = 400.
    _webView.setFrame({bounds.x, screenHeight - bounds.y - bounds.height, bounds.width, bounds.height});
}

void MobileWebviewUISet::closeWebView() {
    _webView.hide();
    _open = false;
    // Outlasts this call: a bundled page still waiting to be read finds it set and is dropped.
    _close = true;
}

void MobileWebviewUISet::openBrowser(const std::string& address) {
    platform().device().openBrowser(address, {this, &MobileWebviewUISet::sayNotOpened});
}

// Serves both openBrowser and links that the web view itself could not open.
void MobileWebviewUISet::sayNotOpened() {
    // A page's popup may stand on the system canvas, the highest of all, so its message goes there too.
    MobilePopupUtility::SayBrowserNotOpened(CanvasType::System);
    giveWayToMessage();
}

void MobileWebviewUISet::giveWayToMessage() {
    // Set as well as hiding the view, because a page that finishes loading meanwhile would
    // otherwise be shown by afterLoad over the message.
    _isGivingWay = true;
    _webView.hide();
}

// Addresses that do not begin with "https" leave the former one standing. The copy in FwAppManager
// is the one the web-view popup compares with its callback address.
void MobileWebviewUISet::noteAddress(const std::string& url) {
    if (!url.starts_with("https"))
        return;
    _nowUrl = url;
    if (const Ref<FwAppManager> root = FwAppManager::Instance())
        root->setNowURL(url);
}

void MobileWebviewUISet::onPageStarted(const std::string& url) {
    noteAddress(url);
    // The Loaded event goes out when a page starts; its finish only notes the address.
    OnEvent(eEventType::Loaded, 0, url);
}

void MobileWebviewUISet::onPageFinished(int /*status*/, const std::string& url) {
    noteAddress(url);
}

void MobileWebviewUISet::onPageError(int code, const std::string& /*message*/) {
    if (code == CancelledLoad || !_onPageErrorReceived)
        return;
    // Closed before the error popup opens, so the page does not cover it, and _close tells
    // openWebView not to show the view again.
    closeWebView();
    // Its answer also takes any advert away, and goes back to the title.
    MobilePopupUtility::openNetworkErrorPopup();
}

void MobileWebviewUISet::openInBrowser(const std::string& rawText, const std::string& prefix) {
    if (const auto address = browserAddress(rawText, prefix))
        openBrowser(*address);
    else
        Problems::report("a page asked the browser for an address that is not a web page");
}

void MobileWebviewUISet::onMessage(const PageMessage& message) {
    const std::string& raw = message.rawText;
    if (raw.starts_with(ScreenPrefix)) {
        int number = 0;
        const std::string digits = raw.substr(ScreenPrefix.size());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest must be a number that fits an int: "screen:12" gives 12, while
        // "screen:12a", "screen:" and a number too large give 0.
        if (error != std::errc() || end != digits.data() + digits.size())
            number = 0;
        OnEvent(eEventType::Screen, number, "");
    } else if (message.path == "applicationopenurl") {
        openInBrowser(raw, schemePrefix("applicationopenurl?url="));
    } else if (message.path == "decryptopenurl") {
        // A request made while another page waits to be read, or after closing, loads nothing,
        // though the event below is still sent.
        if (!_isBusy && !_close) {
            // The min keeps substr in range when the text is shorter than the prefix; the page
            // name is then empty and confinedPath refuses it.
            const std::string page = raw.substr(std::min(raw.size(), schemePrefix("decryptopenurl?url=").size()));
            _webView.hide();
            _close = false;
            startLocalPage(page);
        }
        OnEvent(eEventType::Unknown, 0, "decryptOpenURL");
    } else if (raw.starts_with(schemePrefix("openQuestionnaire?"))) {
    } else if (message.path == "countUpPage") {
        const std::string prefix = schemePrefix("countUpPage?url=");
        // Cuts the text at the first comma after the prefix, so "url=X,5" passes on X alone;
        // without a comma the whole text is kept.
        const std::string first = raw.substr(0, raw.find(',', std::min(raw.size(), prefix.size())));
        openInBrowser(first, prefix);
    } else {
        // The name is what stands before the first colon, or the whole text if there is none.
        // Names not known here are passed on as Unknown events; the three listed last are
        // swallowed.
        const std::string name = raw.substr(0, raw.find(':'));
        if (name == "close")
            OnEvent(eEventType::Close, 0, "");
        else if (name == "screen")
            OnEvent(eEventType::Screen, 0, "");
        else if (name != "applicationOpenURL" && name != "openQuestionnaire" && name != "countUpPage")
            OnEvent(eEventType::Unknown, 0, name);
    }
}

}  // namespace tide
