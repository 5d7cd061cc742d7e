#pragma once

#include "engine/assets/assets.h"

namespace tide {

/// A baked file as it is: a table's JSON, a page. Its path includes the file's extension.
class TextAsset final : public Asset {
public:
    static std::unique_ptr<TextAsset> load(std::string_view path);

    /// Read from the file each time, so that nothing stays in memory.
    Bytes bytes() const { return Assets::read(_path).value_or(Bytes()); }
    std::string text() const { return std::string(asText(bytes())); }

private:
    std::string _path;
};

}  // namespace tide
