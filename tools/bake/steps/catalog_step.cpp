// Gathers the labels that the other steps have declared into the two files by which the game finds its assets.

#include <fmt/format.h>

#include <map>

#include "bake/bake.h"
#include "engine/assets/labels.h"
#include "engine/serial/field_values.h"
#include "framework/media/assets/fw_aas_bundle_catalog.h"
#include "framework/media/assets/fw_aas_def.h"
#include "framework/media/assets/fw_aas_manager.h"

namespace tide::bake {

namespace {

// The archives of groups with "_res_" in their names are never bound, and these have none.
constexpr std::string_view builtInGroup = "_BuiltIn_res_";
constexpr std::string_view downloadGroup = "_Download_res_";

// Each asset is compared only with the one before it, so the list must arrive sorted by name, as
// bakeCatalog sorts it. It must also hold at least one asset, since the first is read
// unconditionally.
void checkLabel(Job& job, const std::string& label, const std::vector<LabelledAsset>& assets) {
    if (!label.starts_with(FwAASDef::LabelBuiltinKey) && !label.starts_with(FwAASDef::LabelDownloadKey))
        job.error(assets[0].path, label, "a label begins with builtin/ or download/");
    // Only a pack or an atlas may share its label among several assets, and then neighbours may
    // not agree in both name and type. Under any other label, every asset after the first is an
    // error.
    const bool holdsMany = FwAASManager::checkPackTarget(label) || contains(label, "atlas");
    for (size_t i = 1; i < assets.size(); ++i) {
        const LabelledAsset& before = assets[i - 1];
        if (!holdsMany)
            job.error(assets[i].path, label, fmt::format("is also the label of {}, and is no _abpack", before.path));
        else if (assets[i].name == before.name && assets[i].type == before.type)
            job.error(assets[i].path, label, fmt::format("holds another \"{}\": {}", before.name, before.path));
    }
}

void bakeCatalog(Job& job) {
    std::map<std::string, std::vector<LabelledAsset>> labels;
    // Lower case joins labels that differ only in case, so "Builtin/A" and "builtin/a" become one
    // bundle and are checked together. The map also keeps labels in order, whatever order the
    // steps declared them in.
    for (const LabelledAsset& asset : job.labelledAssets())
        labels[toLowerAscii(asset.label)].push_back(asset);

    FwAASBundleCatalog catalog({std::string(builtInGroup), std::string(downloadGroup)});
    Value::Members index;
    for (auto& [label, assets] : labels) {
        // Stable, so assets of equal name keep the order in which they were declared.
        std::ranges::stable_sort(assets, {}, &LabelledAsset::name);
        checkLabel(job, label, assets);
        // A label with neither prefix lands in the download group too, but checkLabel has already
        // reported it.
        catalog.addBundle(label + ".bundle",
                          label.starts_with(FwAASDef::LabelBuiltinKey) ? builtInGroup : downloadGroup, label);
        Value& entries = index.emplace_back(label, Value::Array()).second;
        for (const LabelledAsset& asset : assets)
            entries.push(Value::Members{{"name", asset.name}, {"type", asset.type}, {"path", asset.path}});
    }
    job.writeJson(std::string(FwAASDef::BundleCatalogPath), toValue(catalog));
    job.writeJson(std::string(Labels::IndexPath), index);
}

const Step catalog("catalog", Stage::Catalog, [](Plan& plan) { plan.add("of labels", bakeCatalog); },
                   {.usesGameCode = true, .mainThread = true});

}  // namespace

}  // namespace tide::bake
