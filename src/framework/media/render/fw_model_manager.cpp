/*
 * Places models under one root object per layer and empties those roots on request. The roots for
 * the model types are taken from the described array on awake, and others are created when a layer
 * is first used. Connect messages and copies made at once for a model type pass through
 * changeTree, while copies for a given parent are only moved under it.
 */
#include "framework/media/render/fw_model_manager.h"

#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_instantiate_manager.h"

namespace tide {

TIDE_TYPE(FwModelManager);

void destroyNonResidentChildren(const SceneObject& parent) {
    // Only scripts on the child itself count, not those deeper down. A child with no script is
    // destroyed, since none_of is true for an empty list.
    const auto isResident = [](const Ref<FwScriptBase>& script) { return script->isDontDestroyScript(); };
    for (const Ref<SceneObject>& child : parent.getChildren())
        if (std::ranges::none_of(child->getComponents<FwScriptBase>(), isResident))
            child->destroy();
}

void FwModelManager::changeTree(Target targetObj, ModelLayerType modelLayerType, int hierarchyIndex) {
    changeTree(targetObj, TYPE_TO_LAYER.at(toIndex(modelLayerType)), hierarchyIndex);
}

void FwModelManager::changeTree(Target targetObj, FwLayer::Layer layer, int hierarchyIndex) {
    if (!targetObj.object)
        return;
    // A reference into the map, so that a root created below is stored for the next call.
    Ref<SceneObject>& root = _modelLayerObjectDict[layer];
    if (!root) {
        root = SceneObject::create(std::string(FwLayer::getLayerName(layer)), getSceneObject());
        root->setLayer(layer);
    }
    targetObj.object->setParent(root);
    // A negative index leaves the object where setParent put it.
    if (hierarchyIndex >= 0)
        targetObj.object->setHierarchyIndex(hierarchyIndex);
    targetObj.object->setLayer(layer);
}

Ref<SceneObject> FwModelManager::getModelLayerObject(ModelLayerType modelLayerType) const {
    return _defaultModelLayerObjects.at(toIndex(modelLayerType));
}

Ref<SceneObject> FwModelManager::copyOf(Ref<SceneObject> source) {
    return FwInstantiateManager::Instance()->instantiate(source);
}

void FwModelManager::moveUnder(Target child, Target parent) {
    if (child.object)
        child.object->setParent(parent.object);
}

void FwModelManager::instantiateAsync(const std::string& label, ModelLayerType modelLayer,
                                      OnInstantiated onInstantiated) {
    // The root serves as a plain parent here; changeTree is not involved.
    instantiateAsync(label, getModelLayerObject(modelLayer), std::move(onInstantiated));
}

void FwModelManager::instantiateAsync(const std::string& label, Target parent, OnInstantiated onInstantiated) {
    FwAASManager::Instance()->instantiateAsync(label, parent.object, std::move(onInstantiated));
}

void FwModelManager::clearObject() {
    // The roots themselves stay, ready for the next models.
    for (const auto& [layer, root] : _modelLayerObjectDict)
        if (root)
            destroyNonResidentChildren(*root);
}

void FwModelManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields.required("_defaultModelLayerObjects", _defaultModelLayerObjects);
}

void FwModelManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    // The two arrays are paired by index, so their order must follow ModelLayerType: entry 0 is
    // the root of FwMain. This comes before listening, so that a message finds these roots instead
    // of having changeTree create others.
    for (size_t type = 0; type < TYPE_TO_LAYER.size(); ++type)
        _modelLayerObjectDict[TYPE_TO_LAYER[type]] = _defaultModelLayerObjects[type];
    listen(&FwModelManager::callbackObjectConnectMessage);
}

void FwModelManager::callbackObjectConnectMessage(FwModelConnectMessage& message) {
    changeTree(message.targetSceneObject, message.objectConnector->getModelLayerType());
}

}  // namespace tide
