#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tide {

/// Addresses under this one are pages that come with the game. No real site can ever have this name.
inline constexpr const char* BundledSite = "https://tidecast.invalid/";

/// "https" for "https://a/b"; empty for a relative address.
std::string schemeOf(const std::string& url);

/// Where a link leads from the page at `base`.
std::string resolveAddress(const std::string& base, const std::string& link);

/// The baked file behind an address of the bundled site, in the given language when there is such a version:
/// ".../terms/?a=1" is "pages/terms.ja.html" or "pages/terms.html". Nothing for any other site or a missing file.
std::optional<std::string> findBundledFile(const std::string& url, const std::string& language);

/// What the player's browser is handed for an address: a page of the bundled site as the file it was baked to below
/// `assetRoot` ("file:///.../pages/links/news.ko.html"), an http, https or mailto address as it is, and nothing for
/// anything else, which could start programs or open other files.
std::optional<std::string> browserAddressOf(const std::string& url, const std::string& language,
                                            const std::filesystem::path& assetRoot);

}  // namespace tide
