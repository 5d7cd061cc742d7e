/*
 * Keeps requests by label together with a second list of those not yet done, from which the counts
 * are worked out. Requests enter through setRequest, drop out of the second list in update, and
 * leave for good through the unload methods, which weigh residency and temporary protection first.
 */
#include "framework/media/assets/fw_aas_request_list.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

void FwAASRequestList::setRequest(std::shared_ptr<FwAASRequest> request) {
    _requestDict[request->getLabel()] = request;
    _loadingList.push_back(std::move(request));
}

std::shared_ptr<FwAASRequest> FwAASRequestList::getRequest(std::string_view label) const {
    const auto found = _requestDict.find(label);
    return found == _requestDict.end() ? nullptr : found->second;
}

void FwAASRequestList::update() {
    std::erase_if(_loadingList, [](const auto& request) { return request->isDone(); });
}

float FwAASRequestList::getProgressRate() const {
    return _requestDict.empty() ? 1.0f : static_cast<float>(getLoadedRequestCount()) / getRequestCount();
}

void FwAASRequestList::unloadRequest(const std::string& label, bool includesDontDestroy) {
    // This copy keeps the request alive to the end, as the label passed in may be the request's
    // own string.
    const auto request = getRequest(label);
    const bool isRegular = request && !request->isDontDestroy();
    // Protection by fragment holds even with includesDontDestroy set; that flag overrides
    // residency alone.
    if (isRegular && isTempDontDestroyTarget(label)) {
        FwSysDef::LogFormat("can not unload. {} is temp dont destory", label);
    } else if (!isRegular && !includesDontDestroy) {
        FwSysDef::LogFormat("can not unload. {} is dont destory", label);
    } else if (request) {
        request->destroy();
        _requestDict.erase(label);
    }
}

void FwAASRequestList::unloadAllRequest() {
    for (const auto& [label, request] : _requestDict) {
        if (!request->isDontDestroy() && !isTempDontDestroyTarget(label))
            request->destroy();
    }
    // Erased after the loop, because erasing inside it would invalidate its iterator.
    std::erase_if(_requestDict, [](const auto& entry) { return entry.second->isDestroyed(); });
    _tempDontDestroyPathList.clear();
}

bool FwAASRequestList::isTempDontDestroyTarget(std::string_view label) const {
    return std::ranges::any_of(_tempDontDestroyPathList,
                               [label](const std::string& fragment) { return contains(label, fragment); });
}

}  // namespace tide
