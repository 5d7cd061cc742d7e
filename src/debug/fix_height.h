#pragma once

#include <string_view>

#include "framework/script/fw_script_base.h"

namespace tide {

/// Keeps its object at a fixed world height, over its parent's place on the water: a mark that follows a model
/// without rising and sinking with it.
class FixHeight final : public FwScriptBase {
public:
    static constexpr std::string_view GAME_OBJECT_NAME = "FixHeight";

    /// A new object under `parent`, on its layer, held at `height`.
    static Ref<FixHeight> create(Ref<SceneObject> parent, float height);
    void setHeight(float height);
    float getHeight() const { return _height; }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void processLateUpdate() override;
    void apply();

    float _height = 0;
};

}  // namespace tide
