#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/media/assets/fw_aas_request.h"

namespace tide {

/// The requests of one kind, by label, and the rules for which of them may be unloaded.
class FwAASRequestList {
public:
    void setRequest(std::shared_ptr<FwAASRequest> request);
    std::shared_ptr<FwAASRequest> getRequest(std::string_view label) const;
    bool containsLabel(std::string_view label) const { return _requestDict.contains(label); }
    void changeToDontDestroy(FwAASRequest& request) const { request.setDontDestroy(); }

    /// Notes which requests have finished; the counts change only here.
    void update();
    bool isAllLoadEnded() const { return _loadingList.empty(); }
    int getRequestCount() const { return static_cast<int>(_requestDict.size()); }
    int getLoadingCount() const { return static_cast<int>(_loadingList.size()); }
    int getLoadedRequestCount() const { return getRequestCount() - getLoadingCount(); }
    float getProgressRate() const;

    // Unloading.
    void unloadRequest(const std::string& label, bool includesDontDestroy);
    /// The clean-up between screens: all but the resident and the protected requests go, and protection ends.
    void unloadAllRequest();
    /// Protects the labels that contain the fragment, up to and through the next clean-up.
    void addTempDontDestroyPath(std::string fragment) { _tempDontDestroyPathList.push_back(std::move(fragment)); }
    bool isTempDontDestroyTarget(std::string_view label) const;

private:
    std::map<std::string, std::shared_ptr<FwAASRequest>, std::less<>> _requestDict;
    std::vector<std::shared_ptr<FwAASRequest>> _loadingList;
    std::vector<std::string> _tempDontDestroyPathList;
};

}  // namespace tide
