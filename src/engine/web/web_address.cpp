/*
 * Works out where a page's links lead, and which bundled file or browser address stands behind
 * them. A link is first made absolute by resolveAddress; findBundledFile then turns an address of
 * the bundled site into an asset name, and browserAddressOf builds on that for the player's
 * browser.
 */
#include "engine/web/web_address.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/platform/device.h"

namespace tide {
namespace {

std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

std::string schemeOf(const std::string& url) {
    // The colon must come before any slash, query or fragment, so "a/b:c" has no scheme.
    const size_t end = url.find_first_of(":/?#");
    return end != std::string::npos && url[end] == ':' ? url.substr(0, end) : "";
}

std::string resolveAddress(const std::string& base, const std::string& link) {
    const std::string page = withoutQuery(base);
    const size_t host = page.find("://");
    if (!schemeOf(link).empty() || host == std::string::npos)
        return link;
    if (link.empty() || link.front() == '?' || link.front() == '#')
        return page + link;
    if (link.starts_with("//"))
        return schemeOf(page) + ":" + link;

    // Without a slash after the host, find gives npos, and the root becomes the end of the
    // address.
    const size_t root = std::min(page.find('/', host + 3), page.size());
    const std::filesystem::path folder =
        std::filesystem::path(root < page.size() ? page.substr(root) : "/").remove_filename();
    const std::string path = withoutQuery(link);
    // From "/x/y.html", "../z?q=1" becomes "/x/../z", then "/z", and gets its query back. A link
    // that starts with a slash replaces the folder.
    return page.substr(0, root) + (folder / path).lexically_normal().string() + link.substr(path.size());
}

std::optional<std::string> findBundledFile(const std::string& url, const std::string& language) {
    if (!url.starts_with(BundledSite))
        return std::nullopt;
    std::string path = "pages/" + withoutQuery(url).substr(std::string_view(BundledSite).size());
    // Keeps the name below "pages/".
    if (path.find("..") != std::string::npos)
        return std::nullopt;
    if (path.ends_with('/'))
        path.pop_back();

    std::string extension = std::filesystem::path(path).extension().string();
    path.resize(path.size() - extension.size());
    if (extension.empty())
        extension = ".html";
    // The language's own version goes first: "sea.png" in "ja" tries "sea.ja.png", then "sea.png".
    for (const std::string& file : {path + "." + language + extension, path + extension}) {
        if (Assets::exists(file))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> browserAddressOf(const std::string& url, const std::string& language,
                                            const std::filesystem::path& assetRoot) {
    if (url.starts_with(BundledSite)) {
        const auto file = findBundledFile(url, language);
        return file
                   ? std::optional("file://" + std::filesystem::absolute(assetRoot / *file).lexically_normal().string())
                   : std::nullopt;
    }
    return isBrowserAddress(url) ? std::optional(url) : std::nullopt;
}

}  // namespace tide
