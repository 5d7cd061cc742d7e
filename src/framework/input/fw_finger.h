#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace tide {

/// What counts as which gesture. Times are real seconds, which no pause stops.
namespace FwTouchDef {

inline constexpr float FlickEnableTime = 0.5f;
inline constexpr float FlickEnableDistRate = 0.075f;  ///< Of the screen's width.
inline constexpr float TapEnableTime = 0.2f;

enum class TapType { Single, Double, Tripple, Invalid };
enum class FlickType { Up, Down, Left, Right, Invalid };

}  // namespace FwTouchDef

/// What one gesture turned out to be.
struct FwFingerResult {
    TIDE_MEMBER_ENUM(Result, int32_t, None, Touched, Released, SingleTap, DoubleTap, TrippleTap, FlickUp, FlickDown,
                     FlickLeft, FlickRight);

    int fingerIndex = -1;
    Result result = Result::None;
    Vec2 flickDirection{0, 0};   ///< A unit vector; zero for anything but a flick.
    float flickSqrDistance = 0;  ///< In pixels.

    void setupTap(FwTouchDef::TapType type);
    void setupFlick(FwTouchDef::FlickType type, Vec2 direction, float sqrDistance);
    void reset() { *this = {fingerIndex}; }

    bool isSuccess() const { return result != Result::None; }
    bool isTaped() const { return result >= Result::SingleTap && result <= Result::TrippleTap; }
    std::string toString() const;
};

/// One finger, which judges its own taps and flicks and sends an FwTouchMessage for all that it does.
/// Positions are pixels from the bottom left.
class FwFinger {
public:
    explicit FwFinger(int fingerIndex = 0) : _fingerResult{fingerIndex} {}

    int getFingerIndex() const { return _fingerResult.fingerIndex; }
    bool isTouching() const { return _isTouching; }
    /// The latest position, which stays after the release.
    Vec2 getTouchPosition() const { return _touchPosition; }
    Vec2 getTouchStartPosition() const { return _touchStartPosition; }
    double getTouchStartTime() const { return _touchStartTime; }
    /// Seconds since the finger last did anything, and seconds that it has been down in all.
    float getIdlingTime() const { return _idlingTime; }
    float getPressTime() const { return _pressTime; }
    const FwFingerResult& getFingerResult() const { return _fingerResult; }

    // For the touch manager.
    void down(Vec2 position, double now);
    void move(Vec2 position);
    void up(double now);
    void update(float seconds);
    void reset() { *this = FwFinger(getFingerIndex()); }

private:
    bool judgeFlick();
    void judgeTaps();

    double _touchStartTime = 0;
    Vec2 _touchStartPosition{0, 0};
    Vec2 _touchPosition{0, 0};
    float _idlingTime = 0;
    float _pressTime = 0;
    bool _isTouching = false;
    int _tapCount = 0;
    float _tapEnableTime = 0;  ///< Seconds until the taps so far are judged; 0 when there are none.
    FwFingerResult _fingerResult;
};

}  // namespace tide
