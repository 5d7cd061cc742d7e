#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Fades its object and all below it. What is faded out altogether takes no touches.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  ///< Off, touches pass through the whole group.

    void describe(Fields& fields) override;
};

}  // namespace tide
