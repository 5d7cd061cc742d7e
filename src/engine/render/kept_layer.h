#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/picture_key.h"

namespace tide {

class Drawable;
class Texture;

namespace gl {
class Device;
}

/// A picture of what the cameras drawn over a kept picture hand their painters and hand them the same frame after
/// frame, as home's panels, bars and tabs over its globe: taken on a clear picture, colour multiplied by alpha as it
/// is drawn, and put over the screen with one blend in their place. What changes among them from one frame to the next
/// (the halo's pulse, a bobbing balloon, a badge) is drawn as it is, under the picture where nothing that rests came
/// under it, or over it where nothing that rests comes over it; while neither can be, nothing is kept.
///
/// Each frame the cameras' drawables are first handed to `record`, call by call; `plan` then says whether the picture
/// stands in for the calls that rest, taking it afresh when they have rested two frames in a row with the same calls
/// around them.
class KeptLayer {
public:
    /// One call of a drawable's drawing.
    struct Call {
        int cameraIndex = 0;
        const Camera* camera = nullptr;
        Drawable* drawable = nullptr;
        bool isQuads = true;
        BatchState state;
        std::vector<BatchVertex> vertices;
        std::vector<uint16_t> indices;
        Rect box;               ///< In screen pixels from the bottom left.
        PictureKey::Bytes key;  ///< What the call hands a painter; empty when it cannot be kept.
        bool rests = false;     ///< The same as in the frame before.
        bool isAbove = false;   ///< Of one that does not rest: drawn over the picture.
    };

    KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;
    ~KeptLayer();

    /// Makes the storage of the picture for a screen of that size, and sends it to the graphics memory: done as soon as
    /// a camera asks to keep its picture, behind the curtain, no frame through the lifting curtain makes it.
    void prepare(gl::Device& device, Vec2 screen);
    /// Starts the frame's record.
    void begin();
    /// Records what a drawable hands a painter for a camera. False, and nothing is kept in this frame, when the call
    /// reads or writes the depth, or blends in a way that a picture taken on a clear one cannot stand for.
    bool record(gl::Device& device, const Camera& camera, int cameraIndex, Drawable& drawable, int samples);
    /// Whether the picture stands in for the calls that rest in this frame; when it does, the calls that do not rest
    /// are marked above or below it. Takes the picture when it is due, into the device's storage for it.
    bool plan(gl::Device& device, Vec2 screen);
    /// The frame's calls, in the order drawn.
    std::span<const Call> calls() const { return {_calls.data(), _count}; }
    /// The picture, and the boxes in screen pixels from the bottom left where it holds anything: where it hides what
    /// is under it, and where it does not.
    const Texture& picture() const { return *_picture; }
    const std::vector<Rect>& hidingBoxes() const { return _hidingBoxes; }
    const std::vector<Rect>& shownBoxes() const { return _shownBoxes; }
    /// Lets go of the picture and of what was recorded.
    void reset();

private:
    class Recorder;

    bool placeChanging();
    void take(gl::Device& device, Vec2 screen);

    std::vector<Call> _calls;
    size_t _count = 0;  ///< Of _calls, used in this frame; the rest is spare storage.
    std::vector<Call> _last;
    size_t _lastCount = 0;
    bool _isRecordable = true;
    std::vector<bool> _lastRests;  ///< Which of the last frame's calls rested.
    /// What the resting calls are drawn into, and the picture read back from it.
    std::unique_ptr<Texture> _target;
    std::unique_ptr<Texture> _picture;

    std::vector<PictureKey::Bytes> _pictureKeys;  ///< Empty for a call not in the picture.
    bool _isTaken = false;
    std::vector<Rect> _shownBoxes;
    std::vector<Rect> _hidingBoxes;
};

}  // namespace tide
