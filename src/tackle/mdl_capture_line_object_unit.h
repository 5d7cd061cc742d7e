#pragma once

#include <array>
#include <optional>

#include "framework/media/render/fw_model_base.h"

namespace tide {

/// A spare piece of line stretched between two points, its texture running along it. Its mesh is one unit long, along
/// z. It hides itself until it is shown. Where the two points meet, it keeps its last pose.
class MdlCaptureLineObjectUnit final : public FwModelBase {
public:
    static constexpr float ScaleZDef = 5;

    void setPos(Vec3 start, Vec3 end) { _pos = std::array{start, end}; }
    /// Showing it also lets it run again if it was paused.
    void setDisp(bool isShown);

private:
    void processInitialize() override;
    void processUpdate() override;

    Material* material() const;

    std::optional<std::array<Vec3, 2>> _pos;  ///< Start and end; none until they are set.
    Vec3 _scaleDef{1};
    float _timeSec = 0;
};

}  // namespace tide
