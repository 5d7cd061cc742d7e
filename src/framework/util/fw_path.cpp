/*
 * Splits a path into its parts once, in the constructor, so that later look-ups only index an
 * array.
 */
#include "framework/util/fw_path.h"

#include <fmt/format.h>

#include "framework/util/fw_file.h"

namespace tide {

FwPath::FwPath(std::string_view path) {
    if (path.empty())
        return;
    const FwFile::Path whole = replaceAll(path, "\\", "/");
    _isDirectory = FwFile::dexistDirectory(whole);
    // An empty file name makes the stem and extension empty too.
    const FwFile::Path file = _isDirectory ? "" : whole.filename();
    const FwFile::Path folder = whole.parent_path();
    const FwFile::Path above = folder.parent_path();
    // The order must match `StrType`, whose values index this array. The file "a/b/c.txt" gives
    // "a/b/c", "c.txt", "c", ".txt", "a/b", "b", "a", "a" after the whole path.
    _strings = {whole,  folder / file.stem(), file,  file.stem(),     file.extension(),
                folder, folder.filename(),    above, above.filename()};
}

std::string FwPath::ToString() const {
    return fmt::format(
        "Type : {}\nFilePath : {}\nFilePathWithoutExtension : {}\nFileName : {}\nFileNameWithoutExtension : {}\n"
        "Extension : {}\nDirectoryPath : {}\nParentDirectory : {}\n",
        _isDirectory ? "Directory" : "File", _strings[0], _strings[1], _strings[2], _strings[3], _strings[4],
        _strings[5], _strings[6]);
}

}  // namespace tide
