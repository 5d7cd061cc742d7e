/*
 * Has mkdtemp name and create the folder in one step, so that simultaneous runs get different
 * ones.
 */
#include "engine/platform/headless/temporary_folder.h"

#include <cstdlib>

#include "engine/core/ref.h"

namespace tide {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = std::filesystem::temp_directory_path(error) / "tidecast-XXXXXX";
    if (error || !mkdtemp(name.data()))
        fatal("no temporary folder can be made");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace tide
