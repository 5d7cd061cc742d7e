/*
 * Holds rules that devices can share: which addresses a browser may get, how a failed opening is
 * reported, and how a locale becomes a language.
 */
#include "engine/platform/device.h"

#include "engine/core/async.h"
#include "engine/core/problems.h"

namespace tide {

bool isBrowserAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void browserFailed(const std::string& address, const std::string& why, Action onFailed) {
    Problems::report("browser: {} did not open: {}", address, why);
    Async::post(std::move(onFailed));
}

std::string languageOfLocale(const std::string& locale) {
    // "en_GB.UTF-8" is cut at the underscore and gives "en".
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return "en";
    if (language != "zh")
        return language;
    // Looks through the whole locale, since region or script decides; "zh_CN" and plain "zh" match
    // none.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string::npos)
            return "zh-Hant";
    }
    return "zh-Hans";
}

}  // namespace tide
