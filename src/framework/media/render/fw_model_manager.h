#pragma once

#include <array>
#include <map>

#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/system/fw_layer.h"

namespace tide {

/// Keeps a root object for each layer of models, places models under them, and clears them at a change of screen.
class FwModelManager final : public FwScriptSingletonBase<FwModelManager> {
public:
    using ModelLayerType = tide::ModelLayerType;
    static constexpr std::array<FwLayer::Layer, size_t(ModelLayerType::Count)> TYPE_TO_LAYER{
        FwLayer::Layer::FwMain,  FwLayer::Layer::FwMainEx,  FwLayer::Layer::FwMainEx2, FwLayer::Layer::FwMainUI,
        FwLayer::Layer::FwFront, FwLayer::Layer::FwFrontEx, FwLayer::Layer::FwFrontUI};

    /// A scene object, given as itself or by one of its components.
    struct Target {
        Target(std::nullptr_t) {}
        Target(SceneObject* sceneObject) : object(sceneObject) {}
        Target(const Component* component) : object(component ? component->getSceneObject() : nullptr) {}
        template <class T>
        Target(const Ref<T>& target) : Target(target.get()) {}

        Ref<SceneObject> object;
    };

    /// Moves a tree under a layer's root, on that layer and with its local pose. An index of -1 puts it last.
    void changeTree(Target targetObj, ModelLayerType modelLayerType, int hierarchyIndex = -1);
    void changeTree(Target targetObj, FwLayer::Layer layer, int hierarchyIndex = -1);
    Ref<SceneObject> getModelLayerObject(ModelLayerType modelLayerType) const;

    // Instantiating a template; each answers the copy's T, or null for a null template. The safe forms add a missing T.
    template <class T>
    Ref<T> instantiate(Ref<SceneObject> source, ModelLayerType modelLayerType, int hierarchyIndex = -1) {
        const Ref<SceneObject> copy = copyOf(source);
        changeTree(copy, modelLayerType, hierarchyIndex);
        return copy ? copy->getComponent<T>() : nullptr;
    }
    template <class T>
    Ref<T> safeInstantiate(Ref<SceneObject> source, ModelLayerType modelLayerType, int hierarchyIndex = -1) {
        const Ref<T> model = safeCopyOf<T>(source);
        changeTree(model, modelLayerType, hierarchyIndex);
        return model;
    }
    template <class T>
    static Ref<T> instantiate(Ref<SceneObject> source, Target parent) {
        const Ref<SceneObject> copy = copyOf(source);
        moveUnder(copy, parent);
        return copy ? copy->getComponent<T>() : nullptr;
    }
    template <class T>
    static Ref<T> safeInstantiate(Ref<SceneObject> source, Target parent) {
        const Ref<T> model = safeCopyOf<T>(source);
        moveUnder(model, parent);
        return model;
    }

    /// Makes an object of a label that has been requested, some frames from now.
    using OnInstantiated = Callback<void(Ref<SceneObject>)>;
    void instantiateAsync(const std::string& label, ModelLayerType modelLayer, OnInstantiated onInstantiated);
    void instantiateAsync(const std::string& label, Target parent, OnInstantiated onInstantiated);

    /// Destroys every model that is not resident.
    void clearObject();

    void describe(Fields& fields) override;

private:
    static Ref<SceneObject> copyOf(Ref<SceneObject> source);
    template <class T>
    static Ref<T> safeCopyOf(Ref<SceneObject> source) {
        return source ? copyOf(source)->safeAddComponent<T>() : nullptr;
    }
    static void moveUnder(Target child, Target parent);

    void processAwake() override;
    void callbackObjectConnectMessage(FwModelConnectMessage& message);

    std::array<Ref<SceneObject>, size_t(ModelLayerType::Count)> _defaultModelLayerObjects;
    std::map<FwLayer::Layer, Ref<SceneObject>> _modelLayerObjectDict;
};

/// Destroys each child of an object, unless a script on the child is marked to survive changes of screen.
void destroyNonResidentChildren(const SceneObject& parent);

}  // namespace tide
