/*
 * Answers for the desktop's language and message boxes, opens pages in a browser and passes
 * vibration on to the window's pads. A page is opened by a separate program, which a posted
 * callback then looks at again and again until it has ended. Failures to start it or to finish
 * well go to browserFailed() along with the caller's callback.
 */
#include "engine/platform/desktop/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop/desktop_window.h"
#include "engine/web/web_address.h"

namespace tide {

std::string DesktopDevice::language() const {
    // The order is that of POSIX, where LC_ALL outranks the rest. An empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale)
            return languageOfLocale(locale);
    }
    return "en";
}

namespace {

/// How often the opener is asked whether it has finished, in frames.
constexpr int OpenerWatchFrames = 6;

/// The opener may stay for as long as the browser that it started does, so it is looked at between frames rather
/// than waited for.
void watchOpener(pid_t opener, std::string address, Action onFailed) {
    Async::post(Action::unowned([opener, address = std::move(address), onFailed = std::move(onFailed)]() mutable {
                    int status = 0;
                    // WNOHANG answers 0 while the opener runs, its id once it has ended and -1 on
                    // an error. Collecting the status also keeps the ended process from staying
                    // behind as a zombie.
                    const pid_t ended = waitpid(opener, &status, WNOHANG);
                    if (ended == 0)
                        return watchOpener(opener, std::move(address), std::move(onFailed));
                    if (ended != opener)
                        return browserFailed(address, "the opener was lost", std::move(onFailed));
                    if (!WIFEXITED(status))
                        return browserFailed(address, "the opener was stopped", std::move(onFailed));
                    if (WEXITSTATUS(status) != 0)
                        browserFailed(address, "the opener ended with " + std::to_string(WEXITSTATUS(status)),
                                      std::move(onFailed));
                }),
                OpenerWatchFrames);
}

}  // namespace

void openWith(const std::string& program, const std::string& address, Action onFailed) {
    // The argument list needs writable text, hence the copies. No shell is involved, so an & in
    // the address reaches the opener as it stands.
    std::string name = program;
    std::string argument = address;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself and does not promise to set errno.
    if (const int error = posix_spawnp(&opener, name.c_str(), nullptr, nullptr, arguments, environ); error != 0)
        browserFailed(address, "no opener: " + std::string(std::strerror(error)), std::move(onFailed));
    else
        watchOpener(opener, address, std::move(onFailed));
}

bool DesktopDevice::openBrowser(const std::string& url, Action onFailed) {
    const auto address = browserAddressOf(url, Application::language(), Assets::root());
    // False means that nothing was started. After true, onFailed can still run, once the opener
    // has ended badly.
    if (!address) {
        Async::post(std::move(onFailed));
        return false;
    }
    openWith("xdg-open", *address, std::move(onFailed));
    return true;
}

void DesktopDevice::showAlert(const std::string& title, const std::string& message, const std::string& button,
                              Action onPressed) {
    // Printed as well, so that the message is not lost where no box can be shown.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());

    const SDL_MessageBoxButtonData onlyButton{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), message.c_str(), 1, &onlyButton, nullptr};
    int pressed = 0;
    // Blocks until the box is closed. The callback is posted even if the box could not be shown.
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
