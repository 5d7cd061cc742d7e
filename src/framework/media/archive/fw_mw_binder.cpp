/*
 * Keeps one request per path and one archive set that they all bind into. Binds run through the
 * shared updater over later frames, so readers wait for the pending count to reach zero. Erasing a
 * request undoes its bind.
 */
#include "framework/media/archive/fw_mw_binder.h"

#include <algorithm>
#include <ranges>

#include "engine/core/async.h"
#include "framework/media/archive/fw_mw_bind_request.h"

namespace tide {

bool FwMwBinder::rquestBind(const std::string& path, BindType type, int priority) {
    // A failed request still counts as contained; unbind the path first to try it again.
    if (isContains(path))
        return true;
    if (!_fsBinder)
        _fsBinder = std::make_shared<ArchiveSet>();
    const auto& request = _bindRequestDict[path] = std::make_shared<FwMwBindRequest>(_fsBinder, path, type, priority);
    FwMwBindRequestUpdater::Instance()->AddRequest(request.get());
    return true;
}

void FwMwBinder::unbind(const std::string& path) {
    _bindRequestDict.erase(path);
}

void FwMwBinder::unbindAll() {
    _bindRequestDict.clear();
}

void FwMwBinder::disposeBinder() {
    unbindAll();
    _fsBinder.reset();
}

bool FwMwBinder::isBinded(const std::string& path) const {
    return isContains(path) && _bindRequestDict.at(path)->isBinded();
}

bool FwMwBinder::isBinding() const {
    return std::ranges::any_of(std::views::values(_bindRequestDict), &FwMwBindRequest::isBinding);
}

int FwMwBinder::getBindingCount() const {
    // Waiting and running binds count, ended ones do not: one Stanby, one Binding and one Failed
    // give 2.
    const auto isPending = [](const auto& request) { return request->isStanby() || request->isBinding(); };
    return static_cast<int>(std::ranges::count_if(std::views::values(_bindRequestDict), isPending));
}

bool FwMwBinder::isFailed() const {
    return std::ranges::any_of(std::views::values(_bindRequestDict), &FwMwBindRequest::isFailed);
}

bool FwMwBinder::loadFile(const std::string& path, Callback<void(const std::optional<Bytes>&)> onLoaded) const {
    if (!_fsBinder || !isAllBinded())
        return false;
    // The job holds its own share of the set, so disposeBinder cannot destroy it before the read.
    Async::post(Action::unowned([files = _fsBinder, path, onLoaded] { onLoaded(files->read(path)); }));
    return true;
}

}  // namespace tide
