#pragma once

#include "framework/media/render/fw_model_manager.h"
#include "framework/media/render/fw_renderer_base.h"

namespace tide {

/// Base of every 3D object that the framework drives. It is invisible from its creation until it is initialised,
/// finds its bones by name, and makes other objects follow them.
class FwModelBase : public FwRendererBase {
public:
    /// What an attached object takes from its bone besides the position. Rotation, when it is on, excludes scale.
    struct AttachSettings {
        bool isRotationEnabled = true;
        bool isScaleEnabled = false;
    };
    static constexpr AttachSettings DEFAULT_SETTINGS{true, false};

    // Bones: the objects without a renderer that were active in the model at the first look-up.
    Ref<SceneObject> getBone(std::string_view boneName);
    /// Renames a tree and grafts it onto a bone.
    void addBone(Ref<SceneObject> bone, std::string registBoneName, std::string_view parentBoneName);

    // Attachments are applied at once, and then in every last update.
    /// False without the bone or the object, and when the object already follows this bone.
    bool attach(std::string_view boneName, Ref<SceneObject> attachObject, AttachSettings settings = DEFAULT_SETTINGS);
    void detach(std::string_view boneName, Ref<SceneObject> attachedObject);
    void forceUpdateAttach();
    bool existEnableAttach() const;

    // Swap a renderer's object for another's, which keeps the old one's index.
    void replaceMesh(std::string_view targetMeshName, Ref<MeshRenderer> meshRenderer);
    /// The new renderer is bound to this model's bones of the same names.
    void replaceSkinnedMesh(std::string_view targetMeshName, Ref<SkinnedMeshRenderer> skinnedMeshRenderer);

    void changeModelTree(ModelLayerType modelLayerType);
    /// Instantiates a template under a bone, adding T if it has none. Null without the bone.
    template <class T>
    Ref<T> instantiateModel(Ref<SceneObject> source, std::string_view boneName) {
        const Ref<SceneObject> bone = getBone(boneName);
        return bone ? FwModelManager::safeInstantiate<T>(source, bone) : nullptr;
    }

protected:
    void processAwake() override;
    void processLastUpdate() override;

private:
    /// In use while it has an object.
    struct AttachProcess {
        Ref<SceneObject> attachObject;
        Ref<SceneObject> attachTargetBone;
        AttachSettings settings;

        void apply() const;
    };

    void registerBones(SceneObject& root);
    AttachProcess* findAttachment(Ref<SceneObject> bone, Ref<SceneObject> attachObject);

    std::vector<AttachProcess> _attachProcessList;
    std::optional<std::map<std::string, Ref<SceneObject>, std::less<>>> _boneDict;
};

}  // namespace tide
