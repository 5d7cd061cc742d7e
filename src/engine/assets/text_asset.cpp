/*
 * Makes a baked file loadable by path or label, checking only that it exists.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/labels.h"
#include "engine/core/problems.h"

namespace tide {

TIDE_ASSET(TextAsset);

std::unique_ptr<TextAsset> TextAsset::load(std::string_view path) {
    if (!Assets::exists(path)) {
        Problems::report("{}: the file is missing", path);
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>();
    // bytes() reads from this path later, and gives empty bytes if that fails.
    asset->_path = path;
    return asset;
}

}  // namespace tide
