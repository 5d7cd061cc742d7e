#pragma once

#include <optional>
#include <string>

namespace tide {

struct PreviewOptions {
    std::string path;  ///< Of a layout or a model.
    std::optional<int> clip;
    std::optional<float> time;  ///< Into the clip and the particles; without it, the clip's end.
    bool showsAll = false;      ///< Also the objects that start hidden.
    float yaw = -120;           ///< Of the camera that looks at a model, in degrees.
    float pitch = 25;
    float zoom = 1;
    /// Lays a card face, and its name, where the layout's script would: normal, rare or srare for the sample card of
    /// that rarity, or a fish's label for its own card.
    std::string card;
};

/// Puts a layout or a model in front of a camera, as it is authored: its scripts are left out, since they would need
/// the game around them. False, with a problem recorded, when there is nothing to show.
bool stagePreview(const PreviewOptions& options);

}  // namespace tide
