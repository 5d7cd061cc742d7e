#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

namespace tide {

class SceneObject;
class Texture;

/// Draws the scene. Every call but `shutDown` needs a current OpenGL ES 3.0 context with a depth buffer.
class Graphics {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// Textures whose pixels went to the graphics memory whole, and meshes sent there, in this frame.
        int texturesSent = 0;
        int meshesSent = 0;
        /// The bytes of pixels that went to the graphics memory in this frame: whole pictures, and the rows that code
        /// changed in pictures already there (a movie's new picture, each time one is shown); not a picture's smaller
        /// copies.
        int64_t bytesSent = 0;
        /// Kinds of drawing whose shaders were compiled in this frame.
        int programsMade = 0;
        /// Counted only while countPixels is on: the pixels that the frame's triangles cover, once for each time they
        /// are drawn, and those of them drawn blended with what was there. Drawn by the CPU, they are most of a frame.
        double pixelsFilled = 0;
        double pixelsBlended = 0;
        /// Cameras whose kept picture stood in for what they draw below the layer that they keep
        /// (Camera::keepsPictureBelow).
        int keptPicturesShown = 0;
    };
    /// What one call of a drawable's drawing covered, as the last frame counted it.
    struct DrawnArea {
        std::string object;  ///< The name of the drawable's object: a canvas, a renderer, particles.
        int camera = 0;      ///< Its place among the cameras drawn in the frame.
        bool isMesh = false;
        BlendMode blend = BlendMode::Alpha;
        int textureWidth = 0;  ///< 0 without a picture.
        int textureHeight = 0;
        Rect bounds;  ///< Of what it covers, in pixels from the bottom left.
        double pixels = 0;
    };

    /// Draws every enabled camera, at the screen's size.
    static void drawFrame();
    /// Begins a frame as drawFrame does, with the screen cleared and no camera drawn.
    static void clearFrame();
    /// Draws a texture above all that is there; `pixels` counts from the bottom left.
    static void drawOverlay(const Texture& texture, const Rect& pixels, const Color& tint = {1, 1, 1, 1});
    /// Calls `draw` with a picture standing in for the screen, and returns that picture: smoothed by default, with
    /// several samples a pixel; with one, as sharp as the window draws it.
    static constexpr int CaptureSamples = 4;
    static Bitmap capture(const std::function<void()>& draw = drawFrame, int samples = CaptureSamples);
    /// What a camera has drawn into its target texture, with straight alpha.
    static Bitmap readTarget(const Texture& target);
    /// Waits until everything asked of the graphics device has been drawn, so that a frame can be timed whole.
    static void finish();
    /// The work of the last frame.
    static Statistics statistics();
    /// Counts the pixels that each frame fills and blends, in its statistics and its drawn areas, for measuring: the
    /// counting has a cost of its own on the CPU.
    static void countPixels(bool isCounting);
    /// Each call of a drawable's drawing in the last frame, in order, while countPixels is on; what a cover hid is not
    /// in it.
    static const std::vector<DrawnArea>& drawnAreas();
    /// For a frame's work as it begins, before its logic: a frame that has worked long by the time it is drawn sends
    /// no pictures ahead (see sendAhead), and leaves them to the next. Needs no context.
    static void beginWork();
    /// For when a screen has gone: the pictures from files that the two frames after the next one do not draw are let
    /// go of in the context, and decoded and sent again from their files when something draws them. Needs no context.
    static void releaseUnseenPictures();
    /// For when a screen begins to come: what was let go of when it last went is decoded on threads of its own and
    /// sent between frames, a few a frame, before it is drawn. Needs no context.
    static void prepareScreen(const void* screen);
    /// For what a screen keeps out of sight until a moment of its play, as the fish models that wait in a pool: the
    /// pictures that the renderers under `tree` draw with, shown or not, are decoded on threads of their own and sent
    /// between frames, a few a frame, so that the frame that first shows them need not. Each counts as drawn for a
    /// while once sent, as one coming back with its screen does. Needs no context.
    static void sendAhead(const SceneObject& tree);
    /// The same for one picture that something is about to show, as the next page of a help.
    static void sendAhead(const Texture& texture);
    /// Whether pictures sent ahead, or coming back with their screen, are still on their way to the graphics memory. A
    /// screen behind a curtain has its pictures sent ahead as well, so that it is whole when the curtain lifts.
    static bool isSendingAhead();
    /// The frames begun since the context was made: for one who waits on the drawing to know whether it goes on.
    static int64_t framesBegun();
    /// Whether the texture's pixels are in the graphics memory now.
    static bool isSent(const Texture& texture);
    /// What the pictures from files take in the graphics memory now, their smaller copies with them, in bytes.
    static size_t pictureMemory();
    /// What the kept picture of a camera takes in the graphics memory, in bytes; 0 while there is none.
    static size_t keptPictureMemory();
    /// Frees all that lives in the context. Call it before the context goes; drawing again starts afresh.
    static void shutDown();
};

}  // namespace tide
