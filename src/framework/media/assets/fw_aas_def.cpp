/*
 * Reads the bundle catalog from its JSON file, at once or through a posted call; one recorded
 * error is enough to give null.
 */
#include "framework/media/assets/fw_aas_def.h"

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "engine/serial/field_values.h"
#include "framework/media/assets/fw_aas_bundle_catalog.h"

namespace tide::FwAASDef {

void loadBundleCatalog(Callback<void(std::shared_ptr<FwAASBundleCatalog>)> onLoaded) {
    Async::post(Action::unowned([onLoaded] { onLoaded(readBundleCatalog()); }));
}

std::shared_ptr<FwAASBundleCatalog> readBundleCatalog() {
    const std::optional<Value> value = Assets::readJson(BundleCatalogPath);
    if (!value)
        return nullptr;
    auto catalog = std::make_shared<FwAASBundleCatalog>();
    FieldReader reader{std::string(BundleCatalogPath)};
    reader.allowsUnknownKeys = true;
    // A catalog whose lists disagree ends up empty, so its count gives it away: with three entries
    // in _bundles it holds 0, and 0 != 3 fails the read.
    if (reader.readObject(*value, *catalog) && catalog->getBundleCount() != std::ssize((*value)["_bundles"].items()))
        reader.fail("the lists do not agree with each other");
    reader.reportErrors();
    return reader.errors().empty() ? catalog : nullptr;
}

}  // namespace tide::FwAASDef
