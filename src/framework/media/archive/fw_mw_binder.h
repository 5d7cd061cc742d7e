#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/archive_set.h"
#include "engine/core/callback.h"

namespace tide {

class FwMwBindRequest;

/// A set of archives, files and folders that sounds and movies are read through. Binding takes a few frames.
class FwMwBinder {
public:
    enum class BindType { Pak, File, Directory };

    // Binding. A relative path is taken from the baked assets.
    /// Asking again for the same path adds nothing. Always true: a failure shows later, in isFailed.
    bool rquestBind(const std::string& path, BindType type = BindType::Pak, int priority = 0);
    void unbind(const std::string& path);
    void unbindAll();
    void disposeBinder();

    // How far the binds are. One that failed is over, but is not bound.
    bool isContains(const std::string& path) const { return _bindRequestDict.contains(path); }
    bool isBinded(const std::string& path) const;
    bool isBinding() const;
    /// How many binds are not over yet.
    int getBindingCount() const;
    /// Whether there is nothing left to wait for.
    bool isAllBinded() const { return getBindingCount() == 0; }
    bool isFailed() const;

    // Reading.
    bool existsContent(std::string_view path) const { return _fsBinder && _fsBinder->contains(path); }
    /// -1 for a file that is not there; 0 when nothing was ever bound.
    int64_t getFileSize(std::string_view path) const { return _fsBinder ? _fsBinder->size(path) : 0; }
    /// Hands over the file between frames, or nothing when it cannot be read. False while binds are still going on.
    bool loadFile(const std::string& path, Callback<void(const std::optional<Bytes>&)> onLoaded) const;
    /// Null before the first bind and after disposeBinder.
    const std::shared_ptr<ArchiveSet>& getFsBinder() const { return _fsBinder; }

private:
    std::shared_ptr<ArchiveSet> _fsBinder;
    std::map<std::string, std::shared_ptr<FwMwBindRequest>> _bindRequestDict;
};

}  // namespace tide
