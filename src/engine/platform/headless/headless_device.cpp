/*
 * Notes each request in a list that can be read back, and posts callbacks instead of running them
 * inside the call.
 */
#include "engine/platform/headless/headless_device.h"

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/platform/application.h"
#include "engine/web/web_address.h"

namespace tide {

bool HeadlessDevice::openBrowser(const std::string& url, Action onFailed) {
    if (!browserAddressOf(url, Application::language(), Assets::root())) {
        Async::post(std::move(onFailed));
        return false;
    }
    // The address was acceptable, so a missing browser still answers true and is told only through
    // onFailed.
    if (_failures.fails(Service::Browser))
        browserFailed(url, "this machine has no browser", std::move(onFailed));
    else
        _openedAddresses.push_back(url);
    return true;
}

void HeadlessDevice::showAlert(const std::string& title, const std::string& message, const std::string&,
                               Action onPressed) {
    _alerts.push_back({title, message});
    if (onPressed)
        Async::post(std::move(onPressed));
}

// At 8192 entries the first 4096 go and the new one makes 4097, so the latest 4096 are kept
// throughout.
void HeadlessDevice::vibrate(int milliseconds) {
    // The oldest half goes at once, so that a vibration costs no more than a copy now and then.
    if (_vibrations.size() == 2 * MostVibrationsNoted)
        _vibrations.erase(_vibrations.begin(), _vibrations.begin() + MostVibrationsNoted);
    _vibrations.push_back(milliseconds);
}

}  // namespace tide
