#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

/// The list of everything that can be loaded: each bundle with its group and the one label that names it.
class FwAASBundleCatalog : public Object {
public:
    /// The group reported for a bundle that the catalog does not hold.
    static constexpr std::string_view EngineBundleGroupName = "_Engine_";
    /// The archives that exist beside those of the groups.
    static constexpr std::array<std::string_view, 4> AddtionalPakNames = {"download_movie1_", "download_sound_en_",
                                                                          "download_sound_ja_", "download_sound1_"};

    // Building one, as the baker does.
    explicit FwAASBundleCatalog(std::vector<std::string> groupNames = {});
    /// Does nothing when the bundle is there already, or the group is unknown.
    void addBundle(const std::string& bundle, std::string_view groupName, const std::string& label);

    // Labels and bundles. What the catalog does not hold gives the empty text.
    bool existsLabel(std::string_view label) const { return _labelIndices.contains(label); }
    bool existsBundle(std::string_view bundle) const { return _bundleIndices.contains(bundle); }
    int getBundleCount() const { return static_cast<int>(_bundleIndices.size()); }
    std::string getLabel(std::string_view bundle) const;
    std::string getLabel(size_t index) const;
    std::string getBundle(std::string_view label) const;
    std::vector<std::string> findLabelStartsWith(std::string_view prefix) const;
    std::vector<std::string> findLabelStartsWith(std::span<const std::string> prefixes) const;

    // Groups and their archives.
    std::string getGroupName(std::string_view bundle) const;
    std::vector<std::string> getBundleListFromGroupName(std::string_view groupName) const;
    static std::string getPakNameFromGroupName(std::string_view groupName);
    std::vector<std::string> getAllPakNames() const;

    void describe(Fields& fields) override;
    /// Rebuilds the look-ups. Lists that do not agree with each other leave the catalog empty.
    void onFieldsChanged() override;

private:
    using Indices = std::map<std::string, size_t, std::less<>>;

    std::vector<std::string> _groupNames;
    std::vector<std::string> _bundles;
    std::vector<int32_t> _bundleGroupIds;
    std::vector<std::string> _labels;

    Indices _bundleIndices;
    Indices _labelIndices;
};

}  // namespace tide
