#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Fades its object and all below it. What is faded out altogether takes no touches.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  ///< Off, touches pass through the whole group.
    /// Off, the group still stops the touches that land on it, but nothing in it hears them: a window on its way in
    /// or out keeps its buttons from answering, and what lies beneath it from being pressed through it.
    bool interactable = true;

    void describe(Fields& fields) override;
};

}  // namespace tide
