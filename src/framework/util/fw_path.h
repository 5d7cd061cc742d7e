#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

namespace tide {

/// A path taken apart once, with forward slashes throughout.
class FwPath {
public:
    TIDE_MEMBER_ENUM(StrType, int32_t, FilePath, FilePathWithoutExtension, FileName, FileNameWithoutExtension,
                     Extension, DirectoryPath, DirectoryName, ParentDirectoryPath, ParentDirectoryName, Count);

    explicit FwPath(std::string_view path);

    /// A folder has no file name and no extension.
    const std::string& getString(StrType strType) const { return _strings.at(toIndex(strType)); }
    bool isDirectory() const { return _isDirectory; }
    std::string ToString() const;

private:
    std::array<std::string, toIndex(StrType::Count)> _strings;
    bool _isDirectory = false;
};

}  // namespace tide
