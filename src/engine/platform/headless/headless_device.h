#pragma once

#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/failure_switches.h"

namespace tide {

/// A device that only notes what it was asked to do. Its alerts are answered in the next frame. With the browser's
/// failure switched on, it is a machine without a browser.
class HeadlessDevice final : public Device {
public:
    struct Alert {
        std::string title;
        std::string message;
    };

    HeadlessDevice(std::string language, const FailureSwitches& failures)
        : _language(std::move(language)), _failures(failures) {}

    void setLanguage(const std::string& language) { _language = language; }
    const std::vector<std::string>& openedAddresses() const { return _openedAddresses; }
    const std::vector<Alert>& alerts() const { return _alerts; }
    /// The length of each, in milliseconds, oldest first: the latest MostVibrationsNoted or more. A reel can shake the
    /// phone in every frame that it turns, so a long game would otherwise note without end.
    static constexpr size_t MostVibrationsNoted = 4096;
    const std::vector<int>& vibrations() const { return _vibrations; }

    std::string language() const override { return _language; }
    bool openBrowser(const std::string& url, Action onFailed) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   Action onPressed) override;
    bool canVibrate() const override { return true; }
    void vibrate(int milliseconds) override;

private:
    std::string _language;
    const FailureSwitches& _failures;
    std::vector<std::string> _openedAddresses;
    std::vector<Alert> _alerts;
    std::vector<int> _vibrations;
};

}  // namespace tide
