#pragma once

#include <optional>
#include <string>

#include "engine/web/web_view.h"
#include "framework/save/encrypt_decrypt.h"
#include "framework/ui/fw_ui_base.h"
#include "messages/popup/popup_param.h"

namespace tide {

/// The area of a popup in which a web page is shown. It loads an address, or a page that comes with the game: those
/// lie enciphered below HTML/ and are deciphered here. Pages speak back through links to "tidecast:" addresses.
///
/// Each set owns its one web view and listens to it once. A page name never leaves the pages' folder, and only http
/// and https addresses ever reach the browser.
class MobileWebviewUISet final : public FwUIBase {
public:
    using eEventType = WebViewEventType;
    using EventListener = Callback<void(eEventType, int, const std::string&)>;

    /// A bundled page (below HTML/, or HTML/Android/ when `isUrlOSFromat`) or an address.
    void openWebView(const std::string& htmlName, const std::string& cookies, bool onPageErrorReceived,
                     bool isLoaclHTML, bool isUrlOSFromat);
    void closeWebView();
    /// Opens an address in the device's browser. When no browser opens it the player is told so, and the page, which
    /// would cover the message, makes room for it.
    void openBrowser(const std::string& address);
    /// The last secure address that started or finished loading.
    const std::string& getNowURL() const { return _nowUrl; }
    bool isOpen() const { return _open; }
    bool isBusy() const { return _isBusy; }
    /// The page event: (kind, number, text).
    Event<eEventType, int, const std::string&> OnEvent;

    /// The key and IV of the bundled pages, from the settings; never shown or logged.
    static EncryptDecryptKey::Data getPageKeys();

    /// Where a page name leads below `folder`, or nothing when it would leave it.
    static std::optional<std::string> confinedPath(const std::string& folder, const std::string& page);
    /// The address in a message's raw text after `prefix`, if the browser may have it.
    static std::optional<std::string> browserAddress(const std::string& rawText, const std::string& prefix);

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    std::string pageFolder() const { return _isUrlOSFromat ? "HTML/Android/" : "HTML/"; }
    void startLocalPage(const std::string& path);
    void readLocalPage();
    void afterLoad();
    void placeView();
    void onPageStarted(const std::string& url);
    void onPageFinished(int status, const std::string& url);
    void onPageError(int code, const std::string& message);
    void onMessage(const PageMessage& message);
    void noteAddress(const std::string& url);
    void openInBrowser(const std::string& rawText, const std::string& prefix);
    void sayNotOpened();
    /// Takes the page off the screen while the small message window stands, which the page would cover, and
    /// puts it back once that window has gone, if it is still open then.
    void giveWayToMessage();

    WebView _webView;
    std::string _nowUrl;
    std::string _cookies;
    std::string _localPath;  ///< The bundled page that is waiting to be read.
    bool _open = false;
    bool _close = false;
    bool _isBusy = false;
    bool _isLoaclHTML = false;
    bool _isUrlOSFromat = false;
    bool _onPageErrorReceived = true;
    bool _isGivingWay = false;
};

}  // namespace tide
