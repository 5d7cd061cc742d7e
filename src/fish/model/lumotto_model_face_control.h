#pragma once

#include <vector>

#include "framework/script/fw_script_base.h"

namespace tide {

/// For the mascot fish, whose faces are alternative meshes on bones "bone_trans_FACE<digit>": the clips push the face
/// that should show forward, and this shows that one alone, each frame after the animation.
class LumottoModelFaceControl final : public FwScriptBase {
public:
    /// A face's name holds this, followed by a digit.
    static constexpr std::string_view LUMOTTO_FACE_BONE_NAME_PATTERN = "bone_trans_FACE";
    static constexpr float FACE_BONE_SHOW_LOCAL_POSITION_Z = 0.13f;
    static constexpr float FACE_BONE_HIDE_LOCAL_POSITION_Z = 0.1f;

    /// Whether an object's name marks it as a face.
    static bool isFaceBoneName(std::string_view name);
    /// The depths of the faces, after one has been chosen: the furthest forward past the hidden depth, the first
    /// of equals.
    static void facePriorityBinarization(std::vector<float>& depths);

private:
    void processInitialize() override;
    void processLateUpdate() override;

    std::vector<Ref<SceneObject>> _faceBoneArray;
};

}  // namespace tide
