#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tide {

/// A number that each particle draws for itself. Authored as one number or as `[min, max]`.
struct ParticleRange {
    float min = 0;
    float max = 0;

    float draw(Random& random) const { return random.range(min, max); }
    bool parse(const Value& value);
};

/// What a particle system emits. Particles are flat pictures that move in the plane of the screen, x right and y up.
/// Lengths are in tenths of the screen's height, so one effect suits every camera and whatever it is attached to.
struct ParticleRecipe {
    Ref<Sprite> sprite;
    bool isAdditive = false;
    std::vector<Color> colors;  ///< Each particle takes one of them; white when there is none.

    // Emission: after the delay a burst, then so many a second for the duration.
    float delay = 0;
    float duration = 0;
    bool isLooping = false;
    int burst = 0;
    float rate = 0;
    bool followsEmitter = false;  ///< Otherwise a particle is left where it was born.

    // Birth: within `area` around `offset`, and from there `radius` along the direction.
    Vec2 offset{0};
    Vec2 area{0};
    ParticleRange radius;
    ParticleRange direction{0, 360};  ///< Degrees, anticlockwise from the right.
    ParticleRange life{1, 1};
    ParticleRange speed;
    ParticleRange size{1, 1};  ///< The width; the height follows from the sprite.
    ParticleRange angle;

    // Life.
    Vec2 gravity{0};
    float drag = 0;            ///< The speed falls by a factor of e in 1 / drag seconds.
    ParticleRange orbit;       ///< Degrees a second around the emitter.
    ParticleRange spin;        ///< Degrees a second around itself.
    ParticleRange tumble;      ///< Degrees a second end over end, as a coin does.
    bool pointsAhead = false;  ///< Turns the picture's right side the way it moves.
    Curve growth{1};           ///< Over its life, 0 to 1.
    Curve alpha{{{0.6f, 1}, {1, 0}}};

    void describe(Fields& fields);
};

/// Emits, moves and draws the particles of one recipe. It runs by game time while its object is active.
class ParticleSystem final : public Renderer {
public:
    ParticleRecipe recipe;

    /// Starts the emission afresh, or goes on after a pause.
    void play();
    /// Ends the emission; the particles that are out live on, unless cleared.
    void stop(bool isClear);
    void pause() { _isPaused = isAlive(); }

    bool isPaused() const { return _isPaused; }
    /// Still emitting, or with particles left.
    bool isAlive() const { return _isEmitting || !_particles.empty(); }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

    void simulate(float deltaTime);
    /// The frame's step, before late update.
    static void advanceAll();

    void draw(Painter& painter) override;
    /// Describes the recipe's fields as its own, and "playsOnEnable" for a system that sits in a layout.
    void describe(Fields& fields) override;

private:
    struct Particle {
        Vec3 origin;  ///< Where the emitter was, in the world.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age, life, size, angle, orbit, spin, tumble;
    };

    void onEnable() override;
    void onDisable() override;
    void emit(int count);
    void advanceEmission(float deltaTime);

    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has earned.
    bool _playsOnEnable = false;
    bool _isEmitting = false;
    bool _hasBurst = false;
    bool _isPaused = false;
    bool _isListed = false;
};

}  // namespace tide
