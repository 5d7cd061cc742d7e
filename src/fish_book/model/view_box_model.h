#pragma once

#include "framework/media/render/fw_model_base.h"

namespace tide {

/// The small template that holds a fish in a book's slot or detail view: its first child is the anchor that decides
/// where the fish stands, how large it is and which way it faces; a second child named "Anim_<clip>" names the pose
/// it shows. The fish's own generator bakes one for each species.
class ViewBoxModel final : public FwModelBase {
public:
    static constexpr std::string_view POSE_PREFIX = "Anim_";

    /// Takes the model in, under the anchor (or under the box itself for a catch scene), keeping where it is.
    void setupModelPosition(Ref<FwModelBase> model, bool isCatchScene);
    Ref<FwModelBase> getSetupModel() const { return _model; }

private:
    Ref<FwModelBase> _model;
};

}  // namespace tide
