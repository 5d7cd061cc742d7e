/*
 * Takes each script from a reserve list through loading lists to running lists, both sorted by
 * kind. Apart from those, each update phase keeps its own lists of the scripts it calls, which
 * change only when that phase begins. Code run by a script may add or refile scripts at any
 * moment, so such requests go to side lists and never grow a list that is being walked. Entries
 * can turn null, so the loops test each one and the sweeps drop the empty ones.
 */
#include "framework/script/fw_script_manager.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "framework/script/fw_script_base.h"

namespace tide {

FwScriptManager& FwScriptManager::Instance() {
    return global<FwScriptManager>();
}

// The id comes from a counter that starts at 0 and is no index into a list.
uint32_t FwScriptManager::addScript(FwScriptBase& script) {
    _reserveScriptList.push_back(&script);
    return _scriptUniqueIdSource++;
}

void FwScriptManager::registerReserveScript() {
    for (const auto& script : _reserveScriptList) {
        if (script)
            _prepareScripts[toIndex(script->getScriptKind())].push_back(script);
    }
    _reserveScriptList.clear();
}

void FwScriptManager::updateScriptPrepare() {
    for (Scripts& loading : _prepareScripts) {
        for (const auto& script : loading) {
            if (script)
                script->process();
        }
        // The predicate also does the move: it runs once per entry, so a ready script is pushed
        // once. The kind is read again here, because it may have changed since the script was put
        // in this loading list.
        std::erase_if(loading, [&](const auto& script) {
            if (script && script->isScriptReady()) {
                Scripts& running = _runningScripts[toIndex(script->getScriptKind())];
                // Null entries are swept only when the push would otherwise reallocate. With
                // capacity 8 and three nulls, the list shrinks to five and the push makes six.
                if (running.size() == running.capacity())
                    std::erase(running, nullptr);
                running.push_back(script);
            }
            return !script || script->isScriptReady();
        });
    }
    // Comes last, so a script added during the loop above is first processed in the next call.
    registerReserveScript();
}

void FwScriptManager::refile(FwScriptBase& script, uint32_t phaseFlags) {
    for (size_t phase = 0; phase < _scriptUpdaters.size(); ++phase) {
        if (phaseFlags & FwScriptDef::updateTypeToFlag(static_cast<UpdateType>(phase)))
            _scriptUpdaters[phase].changed.push_back(&script);
    }
}

void FwScriptManager::applyChanges(UpdateType type) {
    Updater& updater = _scriptUpdaters[toIndex(type)];
    if (updater.changed.empty())
        return;
    const uint32_t flag = FwScriptDef::updateTypeToFlag(type);
    for (size_t kind = 0; kind < updater.targets.size(); ++kind) {
        // A script whose flag is off or whose kind has changed loses its filed bit and its place;
        // the loop below can then file it under the new kind.
        std::erase_if(updater.targets[kind], [&](const auto& script) {
            if (script && (!script->isUpdateFlagOn(type) || toIndex(script->getScriptKind()) != kind))
                script->_filedFlag &= ~flag;
            return !script || !(script->_filedFlag & flag);
        });
    }
    for (const auto& script : updater.changed) {
        // The filed bit keeps a script that was queued twice from being filed, and so updated,
        // twice.
        if (script && script->isUpdateFlagOn(type) && !(script->_filedFlag & flag)) {
            script->_filedFlag |= flag;
            updater.targets[toIndex(script->getScriptKind())].push_back(script);
        }
    }
    updater.changed.clear();
}

void FwScriptManager::callUpdate(UpdateType type) {
    // Indexed by the phase's number, so the order must match UpdateType.
    constexpr void (FwScriptBase::*Hooks[])() = {&FwScriptBase::processUpdate, &FwScriptBase::processLateUpdate,
                                                 &FwScriptBase::processLastUpdate, &FwScriptBase::processFixedUpdate};
    applyChanges(type);
    for (const Scripts& scripts : _scriptUpdaters[toIndex(type)].targets) {
        for (const auto& target : scripts) {
            if (FwScriptBase* script = target.get(); script && !script->isPaused())
                (script->*Hooks[toIndex(type)])();
        }
    }
}

void FwScriptManager::pauseScripts(std::span<const ScriptKind> kinds, bool isPause) {
    for (const ScriptKind kind : kinds)
        pauseScript(kind, isPause);
}

void FwScriptManager::pauseScript(ScriptKind kind, bool isPause) {
    for (const auto& script : _runningScripts[toIndex(kind)]) {
        if (script)
            script->pauseScript(isPause);
    }
}

std::vector<std::string> FwScriptManager::describeLoadingScripts() const {
    std::vector<std::string> lines;
    for (const Scripts& loading : _prepareScripts) {
        for (const auto& waiting : loading) {
            if (const FwScriptBase* script = waiting.get())
                lines.push_back(fmt::format("{} ({}): {}", typeName(typeid(*script)), script->object().getPath(),
                                            enumName(script->getScriptProcess())));
        }
    }
    return lines;
}

}  // namespace tide
