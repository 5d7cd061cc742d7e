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
    /// address is refused.
    virtual bool openBrowser(const std::string& url) = 0;

    /// Shows the system's own dialog with one button. `onPressed` runs between frames.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button,
                           Action onPressed) = 0;

    virtual bool canVibrate() const = 0;
    virtual void vibrate(int milliseconds) = 0;
};

/// Whether an address is of a kind that may be handed to the browser. Others could start programs or open files.
bool isBrowserAddress(const std::string& url);

/// The language of a POSIX locale name, as Device::language() spells it: "zh_TW.UTF-8" gives "zh-Hant".
std::string languageOfLocale(const std::string& locale);

}  // namespace tide
