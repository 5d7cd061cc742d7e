#pragma once

#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// The one place where templates are cloned. A clone waits under the manager until its owner moves it.
class FwInstantiateManager final : public FwScriptSingletonBase<FwInstantiateManager> {
public:
    /// Null for a null template, as are the others.
    Ref<SceneObject> instantiate(Ref<SceneObject> source);
    /// The clone's component; null when it has none.
    template <class T>
    Ref<T> instantiate(Ref<SceneObject> source) {
        const Ref<SceneObject> clone = instantiate(source);
        return clone ? clone->getComponent<T>() : nullptr;
    }
    /// The clone's component, added when it has none.
    template <class T>
    Ref<T> safeInstantiate(Ref<SceneObject> source) {
        const Ref<SceneObject> clone = instantiate(source);
        return clone ? clone->safeAddComponent<T>() : nullptr;
    }
};

}  // namespace tide
