#include "engine/platform/desktop/desktop_device.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop/desktop_window.h"
#include "engine/web/web_address.h"

namespace tide {

std::string DesktopDevice::language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale)
            return languageOfLocale(locale);
    }
    return "en";
}

bool DesktopDevice::openBrowser(const std::string& url) {
    const auto address = browserAddressOf(url, Application::language(), Assets::root());
    return address && SDL_OpenURL(address->c_str()) == 0;
}

void DesktopDevice::showAlert(const std::string& title, const std::string& message, const std::string& button,
                              Action onPressed) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());

    const SDL_MessageBoxButtonData onlyButton{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), message.c_str(), 1, &onlyButton, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
    if (onPressed)
        Async::post(std::move(onPressed));
}

bool DesktopDevice::canVibrate() const {
    return _window.canRumble();
}

void DesktopDevice::vibrate(int milliseconds) {
    _window.rumble(milliseconds);
}

}  // namespace tide
