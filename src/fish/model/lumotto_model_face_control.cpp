/*
 * Gathers the face bones below its object once, at initialization, and then rewrites their local z
 * every late update. The depths left by the animation are read into a list, reduced to one shown
 * face and written back by the same index. Faces added to the hierarchy later are not picked up.
 */
#include "fish/model/lumotto_model_face_control.h"

#include <cctype>

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(LumottoModelFaceControl);

namespace {

// Goes depth first, a parent before its children, and also looks below a face. This order decides
// which of two equally deep faces wins.
void collectFaces(const SceneObject& object, std::vector<Ref<SceneObject>>& faces) {
    for (int i = 0; i < object.getChildCount(); ++i) {
        const Ref<SceneObject> child = object.getChild(i);
        if (LumottoModelFaceControl::isFaceBoneName(child->getObjectName()))
            faces.push_back(child);
        collectFaces(*child, faces);
    }
}

}  // namespace

bool LumottoModelFaceControl::isFaceBoneName(std::string_view name) {
    // Searches on after a match that no digit follows, since a later one in the same name may
    // still qualify.
    for (size_t at = name.find(LUMOTTO_FACE_BONE_NAME_PATTERN); at != std::string_view::npos;
         at = name.find(LUMOTTO_FACE_BONE_NAME_PATTERN, at + 1)) {
        const size_t digit = at + LUMOTTO_FACE_BONE_NAME_PATTERN.size();
        // The cast matters: std::isdigit is undefined for a negative char.
        if (digit < name.size() && std::isdigit(static_cast<unsigned char>(name[digit])))
            return true;
    }
    return false;
}

void LumottoModelFaceControl::facePriorityBinarization(std::vector<float>& depths) {
    int shown = -1;
    for (int i = 0; i < std::ssize(depths); ++i) {
        // The comparison with the hidden depth is strict, so faces resting at it are never chosen,
        // and all are hidden if none is further forward. Depths of 0.1, 0.12 and 0.11 become 0.1,
        // 0.13 and 0.1.
        if (depths[i] > FACE_BONE_HIDE_LOCAL_POSITION_Z && (shown < 0 || depths[i] > depths[shown]))
            shown = i;
    }
    for (int i = 0; i < std::ssize(depths); ++i)
        depths[i] = i == shown ? FACE_BONE_SHOW_LOCAL_POSITION_Z : FACE_BONE_HIDE_LOCAL_POSITION_Z;
}

void LumottoModelFaceControl::processInitialize() {
    FwScriptBase::processInitialize();
    collectFaces(object(), _faceBoneArray);
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void LumottoModelFaceControl::processLateUpdate() {
    std::vector<float> depths;
    // A face that is gone still takes a place, to keep the indices aligned; its 0 lies below the
    // hidden depth, so it cannot win.
    for (const Ref<SceneObject>& face : _faceBoneArray)
        depths.push_back(face ? face->getLocalPosition().z : 0);
    facePriorityBinarization(depths);
    for (size_t i = 0; i < _faceBoneArray.size(); ++i) {
        if (const Ref<SceneObject>& face = _faceBoneArray[i]) {
            const Vec3 at = face->getLocalPosition();
            face->setLocalPosition({at.x, at.y, depths[i]});
        }
    }
}

}  // namespace tide
