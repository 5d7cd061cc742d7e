/*
 * Finds a model's bones by name, keeps attached objects on them and swaps its renderers. The bones
 * are gathered into a dictionary on the first look-up, and attaching, grafting and the rebinding
 * of a skinned mesh all go through that look-up. Attachments sit in a list that is applied in each
 * last update once the first has been added.
 */
#include "framework/media/render/fw_model_base.h"

namespace tide {

TIDE_TYPE(FwModelBase);

Ref<SceneObject> FwModelBase::getBone(std::string_view boneName) {
    if (!_boneDict) {
        // Must exist before registerBones, which writes into it. The gathering runs once, so
        // objects switched on later are not found.
        _boneDict.emplace();
        registerBones(object());
    }
    const auto found = _boneDict->find(boneName);
    return found == _boneDict->end() ? nullptr : found->second;
}

void FwModelBase::registerBones(SceneObject& root) {
    // An object with a renderer is left out, but its children are still walked. An emplace keeps
    // the first entry of a name, so of two bones called Hand the one met first is found, parents
    // before children.
    if (!root.getComponent<Renderer>())
        _boneDict->emplace(root.getObjectName(), &root);
    for (const auto& child : root.children())
        if (child->isActive())
            registerBones(*child);
}

void FwModelBase::addBone(Ref<SceneObject> bone, std::string registBoneName, std::string_view parentBoneName) {
    // Looking up the parent also creates the dictionary that registerBones adds to below.
    const Ref<SceneObject> parent = bone ? getBone(parentBoneName) : nullptr;
    if (!parent)
        return;
    // Renamed before it is registered, so that it is found under its new name. If that name is
    // taken, the earlier bone keeps it.
    bone->setObjectName(std::move(registBoneName));
    parent->addChild(bone);
    registerBones(*bone);
}

FwModelBase::AttachProcess* FwModelBase::findAttachment(Ref<SceneObject> bone, Ref<SceneObject> attachObject) {
    const auto found = std::ranges::find_if(_attachProcessList, [&](const AttachProcess& entry) {
        return entry.attachObject == attachObject && entry.attachTargetBone == bone;
    });
    return found == _attachProcessList.end() ? nullptr : &*found;
}

bool FwModelBase::attach(std::string_view boneName, Ref<SceneObject> attachObject, AttachSettings settings) {
    const Ref<SceneObject> bone = attachObject ? getBone(boneName) : nullptr;
    if (!bone || findAttachment(bone, attachObject))
        return false;
    // Detached entries stay in the list, so it is empty only before the first attachment and the
    // flag is set once.
    if (_attachProcessList.empty())
        setUpdateFlag(UpdateType::LastUpdate, true);

    const auto free = std::ranges::find_if(_attachProcessList, [](const auto& entry) { return !entry.attachObject; });
    AttachProcess& entry = free == _attachProcessList.end() ? _attachProcessList.emplace_back() : *free;
    entry = {attachObject, bone, settings};
    entry.apply();
    return true;
}

void FwModelBase::detach(std::string_view boneName, Ref<SceneObject> attachedObject) {
    // The entry is emptied, not erased, and attach uses it again before the list grows; apply
    // skips it until then.
    if (AttachProcess* entry = findAttachment(getBone(boneName), attachedObject))
        *entry = {};
}

void FwModelBase::AttachProcess::apply() const {
    if (!attachObject || !attachTargetBone)
        return;
    attachObject->setPosition(attachTargetBone->getPosition());
    if (settings.isRotationEnabled)
        attachObject->setRotation(attachTargetBone->getRotation());
    else if (settings.isScaleEnabled)
        attachObject->setLocalScale(attachTargetBone->getLossyScale());
}

void FwModelBase::forceUpdateAttach() {
    for (const AttachProcess& entry : _attachProcessList)
        entry.apply();
}

bool FwModelBase::existEnableAttach() const {
    return std::ranges::any_of(_attachProcessList, [](const AttachProcess& entry) { return bool(entry.attachObject); });
}

void FwModelBase::replaceMesh(std::string_view targetMeshName, Ref<MeshRenderer> meshRenderer) {
    FwRendererController* controller = getRendererController(getRendererControllerIndex(targetMeshName));
    if (!meshRenderer || !controller)
        return;
    if (const Ref<SceneObject> old = controller->getTransform()) {
        meshRenderer->object().setParent(old->getParent());
        old->destroyImmediate();
    }
    *controller = FwRendererController(meshRenderer);
}

void FwModelBase::replaceSkinnedMesh(std::string_view targetMeshName, Ref<SkinnedMeshRenderer> skinnedMeshRenderer) {
    // Checked before any bone is rebound, so the new renderer stays untouched when the model has
    // no such mesh.
    if (!skinnedMeshRenderer || getRendererControllerIndex(targetMeshName) < 0)
        return;
    // A bone the model lacks becomes null but keeps its place, because a skin's weights refer to
    // bones by index: Hip and Tail on a model without Tail become Hip and null.
    const auto rebind = [this](Ref<SceneObject>& bone) { bone = bone ? getBone(bone->getObjectName()) : nullptr; };
    std::ranges::for_each(skinnedMeshRenderer->bones, rebind);
    rebind(skinnedMeshRenderer->rootBone);
    replaceMesh(targetMeshName, skinnedMeshRenderer);
}

void FwModelBase::changeModelTree(ModelLayerType modelLayerType) {
    FwModelManager::Instance()->changeTree(getSceneObject(), modelLayerType);
}

void FwModelBase::processAwake() {
    FwRendererBase::processAwake();
    setRendererEnable(false);
}

void FwModelBase::processLastUpdate() {
    FwRendererBase::processLastUpdate();
    forceUpdateAttach();
}

}  // namespace tide
