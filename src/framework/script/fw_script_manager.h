#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/script/fw_script_def.h"

namespace tide {

class FwScriptBase;

/// Loads and updates every script: by kind, and within a kind in the order they came. It holds references only.
class FwScriptManager {
public:
    static FwScriptManager& Instance();

    // The steps of a frame, which the application root takes in this order.
    void registerReserveScript();
    void updateScriptPrepare();
    void callUpdate(UpdateType type);

    /// Counts one pause or resume on the scripts of these kinds that are running now.
    void pauseScripts(std::span<const ScriptKind> kinds, bool isPause);
    void pauseScript(ScriptKind kind, bool isPause);

    /// "Class (object path): step" for each script that has not finished loading.
    std::vector<std::string> describeLoadingScripts() const;

private:
    friend class FwScriptBase;

    using Scripts = std::vector<Ref<FwScriptBase>>;
    using ScriptsByKind = std::array<Scripts, toIndex(ScriptKind::Count)>;

    /// The scripts of one phase. Changes wait until the phase next begins.
    struct Updater {
        ScriptsByKind targets;
        Scripts changed;
    };

    uint32_t addScript(FwScriptBase& script);
    void refile(FwScriptBase& script, uint32_t phaseFlags);
    void applyChanges(UpdateType type);

    uint32_t _scriptUniqueIdSource = 0;
    Scripts _reserveScriptList;
    ScriptsByKind _prepareScripts;
    ScriptsByKind _runningScripts;
    std::array<Updater, toIndex(UpdateType::Count)> _scriptUpdaters;
};

}  // namespace tide
