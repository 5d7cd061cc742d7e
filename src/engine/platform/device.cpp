#include "engine/platform/device.h"

namespace tide {

bool isBrowserAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

std::string languageOfLocale(const std::string& locale) {
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return "en";
    if (language != "zh")
        return language;
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string::npos)
            return "zh-Hant";
    }
    return "zh-Hans";
}

}  // namespace tide
