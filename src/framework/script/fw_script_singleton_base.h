#pragma once

#include "engine/core/global.h"
#include "engine/scene/world.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// Makes a script the one live instance of T. A second one removes itself when it wakes.
template <class T>
class FwScriptSingletonBase : public FwScriptBase {
public:
    /// The instance, looked for in the world if none is known. Null once the application is quitting, so code that
    /// runs in processOnDestroy tests it first.
    static Ref<T> Instance() {
        Slot& slot = global<Slot>();
        if (slot.isApplicationQuitting)
            return nullptr;
        if (!slot.instance)
            slot.instance = World::get().findComponent<T>();
        return slot.instance;
    }
    /// Whether the instance is known and usable. Never searches.
    static bool checkInstance() { return global<Slot>().instance && !global<Slot>().isApplicationQuitting; }

protected:
    void processAwake() override {
        Ref<T>& instance = global<Slot>().instance;
        if (!instance)
            instance = static_cast<T*>(this);
        if (instance != static_cast<T*>(this))
            return destroyComponent();
        FwScriptBase::processAwake();
        if (getScriptKind() == ScriptKind::Default)
            setScriptKind(ScriptKind::Manager);
    }

    /// An override calls this last.
    void onApplicationQuit() override {
        global<Slot>().isApplicationQuitting = true;
        FwMessagingSystemManager::close();
    }

private:
    struct Slot {
        Ref<T> instance;
        bool isApplicationQuitting = false;
    };
};

}  // namespace tide
