/*
 * Maps bundles to labels and groups, and labels back to bundles. Three parallel arrays hold the
 * entries, and two maps turn a name into an index into them. addBundle extends arrays and maps
 * together, while the fields listed in describe cover only the arrays, so onFieldsChanged must run
 * after those are set and before lookups by name.
 */
#include "framework/media/assets/fw_aas_bundle_catalog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace tide {

FwAASBundleCatalog::FwAASBundleCatalog(std::vector<std::string> groupNames) : _groupNames(std::move(groupNames)) {}

void FwAASBundleCatalog::addBundle(const std::string& bundle, std::string_view groupName, const std::string& label) {
    const auto group = std::ranges::find(_groupNames, groupName);
    // A repeated bundle or an unknown group is ignored, so the first entry of a bundle stays.
    if (existsBundle(bundle) || group == _groupNames.end())
        return;
    // The size before the push is the index of the new entry. A label used by two bundles leads to
    // the later one.
    _bundleIndices[bundle] = _labelIndices[label] = _bundles.size();
    _bundles.push_back(bundle);
    _bundleGroupIds.push_back(static_cast<int32_t>(group - _groupNames.begin()));
    _labels.push_back(label);
}

std::string FwAASBundleCatalog::getLabel(std::string_view bundle) const {
    const auto found = _bundleIndices.find(bundle);
    return found == _bundleIndices.end() ? std::string() : _labels[found->second];
}

std::string FwAASBundleCatalog::getLabel(size_t index) const {
    return index < _labels.size() ? _labels[index] : std::string();
}

std::string FwAASBundleCatalog::getBundle(std::string_view label) const {
    const auto found = _labelIndices.find(label);
    return found == _labelIndices.end() ? std::string() : _bundles[found->second];
}

std::vector<std::string> FwAASBundleCatalog::findLabelStartsWith(std::string_view prefix) const {
    return findLabelStartsWith(std::array{std::string(prefix)});
}

std::vector<std::string> FwAASBundleCatalog::findLabelStartsWith(std::span<const std::string> prefixes) const {
    std::vector<std::string> found;
    for (const std::string& prefix : prefixes) {
        // Goes prefix by prefix, so the label "abc" is listed twice for the prefixes "a" and "ab".
        std::ranges::copy_if(_labels, std::back_inserter(found),
                             [&](const std::string& label) { return label.starts_with(prefix); });
    }
    return found;
}

std::string FwAASBundleCatalog::getGroupName(std::string_view bundle) const {
    const auto found = _bundleIndices.find(bundle);
    // A bundle that is not in the catalog gets EngineBundleGroupName, not an empty name.
    if (found == _bundleIndices.end())
        return std::string(EngineBundleGroupName);
    return _groupNames[_bundleGroupIds[found->second]];
}

std::vector<std::string> FwAASBundleCatalog::getBundleListFromGroupName(std::string_view groupName) const {
    std::vector<std::string> found;
    std::ranges::copy_if(_bundles, std::back_inserter(found),
                         [&](const std::string& bundle) { return getGroupName(bundle) == groupName; });
    return found;
}

std::string FwAASBundleCatalog::getPakNameFromGroupName(std::string_view groupName) {
    // Drops the first character and lowers the rest: "_Sound" becomes "sound". The empty check is
    // needed because substr(1) throws on an empty name.
    return groupName.empty() ? std::string() : toLowerAscii(groupName.substr(1));
}

std::vector<std::string> FwAASBundleCatalog::getAllPakNames() const {
    std::vector<std::string> names;
    std::ranges::transform(_groupNames, std::back_inserter(names), getPakNameFromGroupName);
    names.insert(names.end(), AddtionalPakNames.begin(), AddtionalPakNames.end());
    return names;
}

void FwAASBundleCatalog::describe(Fields& fields) {
    // The maps are left out, since onFieldsChanged rebuilds them.
    fields("_groupNames", _groupNames)("_bundles", _bundles)("_bundleGroupIds", _bundleGroupIds)("_labels", _labels);
}

void FwAASBundleCatalog::onFieldsChanged() {
    const auto isGroup = [this](int32_t id) { return id >= 0 && id < std::ssize(_groupNames); };
    // Lookups index the arrays without further checks, so one bad group id or an unequal length
    // empties all three.
    if (_bundles.size() != _labels.size() || _bundles.size() != _bundleGroupIds.size() ||
        !std::ranges::all_of(_bundleGroupIds, isGroup)) {
        _bundles.clear();
        _bundleGroupIds.clear();
        _labels.clear();
    }
    _bundleIndices.clear();
    _labelIndices.clear();
    for (size_t i = 0; i < _bundles.size(); ++i)
        _bundleIndices[_bundles[i]] = _labelIndices[_labels[i]] = i;
}

}  // namespace tide
