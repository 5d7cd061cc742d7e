#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/snapshot.h"
#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace tide {

class Texture;

/// What a camera does to the colour already there. Depth is always cleared; Skybox fills like SolidColor.
TIDE_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4);
/// An overlay camera draws over the cameras before it, whatever its clear flags.
TIDE_ENUM(CameraRenderType, int, Base, Overlay);

/// Draws the layers of its culling mask, looking along its object's forward axis.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 40;      ///< Vertical, in degrees.
    /// Above 0: in perspective, a view narrower than this aspect sees further up and down rather than less across, as
    /// wide as this aspect sees at the field of view; as the canvases do, which keep their width below 16:9.
    float fitWidthBelowAspect = 0;
    float nearClipPlane = 0.2f;
    float farClipPlane = 1000;

    float depth = 0;  ///< Cameras draw from low to high.
    int32_t cullingMask = -1;
    Rect viewport{0, 0, 1, 1};  ///< As fractions of the screen or the target texture.
    Ref<Texture> targetTexture;
    CameraRenderType renderType = CameraRenderType::Base;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    /// While set, what a Base camera over the whole screen draws on the sorting layers below this one is kept in a
    /// picture from one frame to the next and shown again for as long as nothing that it draws changes; what is on
    /// this layer and above is drawn over it each frame, and may not read the depth. One camera at a time keeps one.
    std::optional<SortingLayer> keepsPictureBelow;
    // Kept for the game to read back; the renderer draws neither.
    bool renderShadows = false;
    bool renderPostProcessing = false;

    /// The enabled cameras, in the order in which they draw.
    static Snapshot<Camera*> all();

    // The view.
    Rect pixelRect() const;
    float aspect() const;
    /// The vertical field of view that is drawn: `fieldOfView`, widened in a view narrower than `fitWidthBelowAspect`.
    float drawnFieldOfView() const;
    /// The width and height of what is seen at a distance in front of the camera.
    Vec2 viewSizeAt(float distance) const;
    Mat4 worldToView() const;
    Mat4 projection() const;
    float distanceTo(const Vec3& position) const;
    bool seesLayer(int layer) const { return (uint32_t(cullingMask) >> layer & 1) != 0; }
    bool sees(const Bounds& worldBounds) const;

    // Conversions.
    Vec3 worldToScreenPoint(const Vec3& position) const;
    Vec3 worldToViewportPoint(const Vec3& position) const;
    Vec3 screenToWorldPoint(const Vec3& point) const;
    Vec3 screenToViewportPoint(const Vec3& point) const;
    Vec3 viewportToWorldPoint(const Vec3& point) const;
    Ray screenPointToRay(const Vec2& point) const;
    /// The point of an object's x-y plane under a screen point, in the object's own space.
    std::optional<Vec2> screenPointToLocalPoint(const SceneObject& plane, const Vec2& point) const;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tide
