#pragma once

#include <vector>

#include "framework/ui/fw_ui_base.h"

namespace tide {

/// A large picture that the controls at the screen's edges would cover on some shapes of screen: it shrinks about its
/// pivot, never past its own size, as little as it takes for its rectangle to stand `_gap` canvas units clear of each
/// of them and inside the safe area. The controls count whether shown or not, so that it keeps its size as they come
/// and go. Its own clips belong on a child: this sets the scale of its object.
class FwUIShrinkToClear final : public FwUIBase {
public:
    void describe(Fields& fields) override;

    /// Takes the largest scale that leaves the controls clear, for the screen as it is now. Once a frame, after the
    /// clips.
    void fit();
    float getFittedScale() const { return _scale; }

private:
    void processInitialize() override;
    void processLateUpdate() override;

    std::vector<Ref<SceneObject>> _clearOf;
    float _gap = 8;
    float _minScale = 0.6f;  ///< Where nothing larger leaves them clear, it stays this large.
    float _scale = 1;
};

}  // namespace tide
