#pragma once

#include <vector>

namespace tide {

class FwDataTableBase;

/// Every table of the game, and when each is loaded.
class DataTableCatalogue {
public:
    // Start-up. The loading is done by the FwDataTableLoader, over the next frames.
    /// Starts every group but the ruby table's.
    static void loadAllData();
    /// Whether the texts and the other tables that the first screens read are in.
    static bool isStartUpDataLoaded();

    // A change of language.
    static void reloadLocalisedData();
    static bool isTextLoaded();

    // Tools and tests.
    /// Reads the baked tables at once, without a loader, and sets up the texts. A table already filled stays.
    static void loadNow();
    static std::vector<FwDataTableBase*> allTables();
};

}  // namespace tide
