#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tide {

/// Names something to load: `{"download/_res_/ui/Pf_Shop"}`, or `{path, mainAssetName, isDontDestroy}`.
struct FwResourceLoadData {
    FwResourceLoadData() = default;
    /// Only a real bool is taken for the flag, never a name written as a literal.
    template <std::same_as<bool> Flag = bool>
    FwResourceLoadData(std::string_view filePath, Flag isDontDestroy = false)
        : _filePath(filePath), _isDontDestroy(isDontDestroy) {}
    FwResourceLoadData(std::string_view filePath, std::string_view mainAssetName, bool isDontDestroy = false)
        : _filePath(filePath), _mainAssetName(mainAssetName), _isDontDestroy(isDontDestroy) {}

    std::string _filePath;
    std::string _mainAssetName;   ///< Empty for the first suitable asset.
    bool _isDontDestroy = false;  ///< Resident: survives changes of screen.
};

}  // namespace tide
