#include "engine/platform/desktop/folder_cloud.h"

#include "engine/core/async.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/storage.h"

namespace tide {
namespace {

/// A saved game is a save: one far larger than any save can be is damaged, and is not read.
constexpr uint64_t MostSlotBytes = 16 * 1024 * 1024;

}  // namespace

void FolderCloud::signIn(Callback<void(SignIn)> done) {
    later([this, done] {
        _hasSignedIn = isReachable();
        done(_hasSignedIn ? SignIn::Success : SignIn::Failed);
    });
}

bool FolderCloud::isSignedIn() const {
    return _hasSignedIn && isReachable();
}

void FolderCloud::open(const std::string&, Callback<void(bool)> done) {
    later([this, done] { done(isSignedIn()); });
}

void FolderCloud::read(const std::string& name, Callback<void(std::optional<Bytes>)> done) {
    later([this, name, done] {
        const Storage& storage = _platform.storage();
        if (!isSignedIn())
            done(std::nullopt);
        else
            done(storage.exists(fileOf(name)) ? storage.read(fileOf(name), MostSlotBytes) : Bytes{});
    });
}

void FolderCloud::commit(const std::string& name, const Bytes& content, const std::string& description,
                         Callback<void(bool)> done) {
    later([=, this] {
        Storage& storage = _platform.storage();
        const bool succeeded = isSignedIn() && storage.write(fileOf(name), content);
        // The description is only a note for whoever looks into the folder; the saved game is whole without it.
        if (succeeded)
            (void)storage.writeText(fileOf(name + ".txt"), description + "\n");
        done(succeeded);
    });
}

void FolderCloud::later(std::function<void()> work) {
    Async::post({this, std::move(work)});
}

bool FolderCloud::isReachable() const {
    return !_platform.failures().fails(Service::Cloud) && !_platform.settings().text("cloudDir").empty();
}

std::filesystem::path FolderCloud::fileOf(const std::string& name) const {
    return std::filesystem::path(_platform.settings().text("cloudDir")) / name;
}

}  // namespace tide
