#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"

namespace tide {

class FwAASBundleCatalog;

/// The fixed names of the asset system.
namespace FwAASDef {

inline constexpr std::string_view BundleCatalogFileName = "bundle_catalog.json";
inline constexpr std::string_view BundleCatalogPath = "aa/Config/bundle_catalog.json";
/// An archive whose name contains this lies in the download folder.
inline constexpr std::string_view DownloadKey = "download_";
// The two roots under which labels lie.
inline constexpr std::string_view LabelBuiltinKey = "builtin/";
inline constexpr std::string_view LabelDownloadKey = "download/";
/// The folder of a label that a language's code replaces in that language's variant.
inline constexpr std::string_view LanguageFolderKey = "_res_";

inline std::string_view getBundleCatalogFileName() {
    return BundleCatalogFileName;
}

/// Hands over the catalog between frames; null, with a problem recorded, when it cannot be read.
void loadBundleCatalog(Callback<void(std::shared_ptr<FwAASBundleCatalog>)> onLoaded);
/// The same, at once.
std::shared_ptr<FwAASBundleCatalog> readBundleCatalog();

}  // namespace FwAASDef

}  // namespace tide
