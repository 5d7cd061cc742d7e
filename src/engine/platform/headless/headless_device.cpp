#include "engine/platform/headless/headless_device.h"

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/platform/application.h"
#include "engine/web/web_address.h"

namespace tide {

bool HeadlessDevice::openBrowser(const std::string& url) {
    if (!browserAddressOf(url, Application::language(), Assets::root()))
        return false;
    _openedAddresses.push_back(url);
    return true;
}

void HeadlessDevice::showAlert(const std::string& title, const std::string& message, const std::string&,
                               Action onPressed) {
    _alerts.push_back({title, message});
    if (onPressed)
        Async::post(std::move(onPressed));
}

}  // namespace tide
