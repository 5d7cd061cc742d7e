#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tide {

/// What the operating system does for the game outside its window.
class Device {
public:
    virtual ~Device() = default;

    /// The user's language: "en", "ja", "ko", "zh-Hans", "zh-Hant", "fr", ...
    virtual std::string language() const = 0;

    /// Opens an http, https or mailto address, or a page of the bundled site, in the user's browser; any other
    /// address is refused, and answers false. When the page cannot be shown, because the address was refused or no
    /// browser took it, `onFailed` runs between frames, perhaps some frames later.
    virtual bool openBrowser(const std::string& url, Action onFailed = {}) = 0;

    /// Shows the system's own dialog with one button. `onPressed` runs between frames.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button,
                           Action onPressed) = 0;

    virtual bool canVibrate() const = 0;
    virtual void vibrate(int milliseconds) = 0;
};

/// Whether an address is of a kind that may be handed to the browser. Others could start programs or open files.
bool isBrowserAddress(const std::string& url);

/// What a device does when no browser took an address: records why as a problem and runs `onFailed` between frames.
void browserFailed(const std::string& address, const std::string& why, Action onFailed);

/// The language of a POSIX locale name, as Device::language() spells it: "zh_TW.UTF-8" gives "zh-Hant".
std::string languageOfLocale(const std::string& locale);

}  // namespace tide
