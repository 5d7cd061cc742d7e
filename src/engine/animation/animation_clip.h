#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace tide {

/// A call that a clip makes, at a moment of its own, to the components of the object it animates.
struct AnimationEvent {
    float time = 0;
    std::string call;
    std::string text;
    float number = 0;

    void describe(Fields& fields);
};

/// Implemented by components that want the events of clips played on their object.
class AnimationEventReceiver {
public:
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// The keys of one field of one object.
struct AnimationTrack {
    /// How the keys combine with the value that the field had before any clip touched it.
    enum class Mode { Replace, Add, Multiply };

    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;
    };

    std::string path;       ///< From the animated object; a unique name is enough. Empty: the object itself.
    std::string component;  ///< A class name. Empty: the scene object's own fields.
    std::string field;
    int part = -1;  ///< One part of a vector or colour, or all of them.
    Mode mode = Mode::Replace;
    bool isQuaternion = false;  ///< Rotation keys are x, y, z, w rather than Euler angles.
    std::vector<Key> keys;
    /// For a field that is no number (a sprite, a text): the value of each key, which holds until the next.
    std::vector<std::string> names;

    Vec4 evaluate(float time) const;
    /// The same, where `next` was the index of the key after the time when last asked, as it is now.
    Vec4 evaluate(float time, size_t& next) const;
};

/// Changes to described fields over time.
///
///     {"name": "In", "loop": false, "length": 0.5,
///      "tracks": {"CanvasGroup.alpha": [[0, 0], [0.2, 1]],
///                 "Panel:scale": [[0, 0.8], [0.3, 1, "OutBack"]],
///                 "Title:+position.y": [[0, 60], [0.3, 0, "Out"]],
///                 "Shine:Image.color.a": 0, "Shine:active": [[0, false], [0.3, true]]},
///      "events": [{"time": 0.3, "call": "playSE", "text": "se_system_decide"}]}
///
/// A track is named "[path:][+|*][Component.]field[.part]" and has keys as a Curve has, or one value. The length is
/// that of the longest track unless it is given. A field that the playing clip does not name stays as it is.
class AnimationClip final : public Asset {
public:
    float getLength() const { return _length; }
    void setLength(float seconds) { _length = seconds; }
    bool isLooping() const { return _isLooping; }
    void setLooping(bool isLooping) { _isLooping = isLooping; }

    const std::vector<AnimationTrack>& tracks() const { return _tracks.list; }
    /// Lengthens the clip if the track needs it.
    void addTrack(AnimationTrack track);
    const std::vector<AnimationEvent>& events() const { return _events; }
    void addEvent(AnimationEvent event) { _events.push_back(std::move(event)); }

    /// Whether a track that finds no field is a problem: so it is in a clip that was authored as JSON.
    bool needsAllTargets() const { return _tracks.isAuthored; }

    /// A playing time brought into the clip: wrapped if it loops, else held at the ends.
    float localTime(float time) const;

    void describe(Fields& fields) override;
    void onFieldsChanged() override;

private:
    struct Tracks {
        std::vector<AnimationTrack> list;
        bool isAuthored = false;

        bool parse(const Value& value);
    };

    float _length = 0;
    bool _isLooping = false;
    Tracks _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace tide
