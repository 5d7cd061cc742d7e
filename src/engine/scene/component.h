#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace tide {

class SceneObject;

/// One ability of a scene object, which owns it.
///
/// Components of templates are constructed too but never wake, so a constructor must have no effect outside the object.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this is on. Not available in the constructor.
    SceneObject& object() const { return *_object; }
    Ref<SceneObject> getSceneObject() const;

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Between onEnable and onDisable: awake, enabled, and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return _isLive; }
    bool isAwake() const { return _isAwake; }

    /// Removes this component at the end of the frame. May be asked for twice.
    void destroyComponent();
    /// Whether this component, its object or an ancestor will go at the end of the frame.
    bool isBeingDestroyed() const;

    /// Describes "enabled".
    void describe(Fields& fields) override;
    /// An override calls this one.
    void onFieldsChanged() override { refreshLiveness(); }

    /// The tag of the component's class (TypeTags), by which typeCast answers; 0 until it is on an object.
    uint32_t typeTag() const { return _typeTag; }

protected:
    /// Once, when the object is first active in the world. Its fields are set and its whole tree exists.
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, and only after onAwake. The rest of the tree still exists.
    virtual void onDestroy() {}

    /// Asks for the four calls below, which come while the component is active and enabled. Call it from onAwake.
    void requestFrameCalls();
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}

    // Every component that is awake hears these, the oldest first.
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*isPaused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    void wake();
    void refreshLiveness();
    void retire();

    SceneObject* _object = nullptr;
    uint64_t _wakeOrder = 0;
    uint32_t _typeTag = 0;
    bool _enabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isDoomed = false;
    bool _isRetired = false;
};

}  // namespace tide
