/*
 * Keeps the started effects in one shared list, steps them once a frame and draws their particles
 * as quads that face the camera. play() resets the emission and lists the system; advanceAll()
 * steps what is listed and drops a system once it is no longer alive. A step first ages and moves
 * the particles that are out and then emits new ones. Particle positions are relative to an origin
 * and in tenths of the screen's height; draw() alone turns them into world places.
 */
#include "engine/particles/particle_system.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr size_t MaxParticles = 512;
constexpr float UnitsPerScreenHeight = 10;

// The corners are scratch space for draw(), shared so that its memory is reused from one system to
// the next.
struct Particles {
    std::vector<Ref<ParticleSystem>> running;
    std::vector<BatchVertex> corners;
    /// Apart from the game's own generator, so that an effect never changes what bites.
    Random random;
};

// Anticlockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vec2 turned(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

TIDE_TYPE(ParticleSystem);

// Both ends are assigned before the shape is checked, so a false answer can leave them changed.
bool ParticleRange::parse(const Value& value) {
    min = value.asFloat(value[0].asFloat());
    max = value.asFloat(value[1].asFloat());
    return value.isNumber() || (value.items().size() == 2 && value[0].isNumber() && value[1].isNumber());
}

void ParticleRecipe::describe(Fields& fields) {
    fields.required("sprite", sprite)("additive", isAdditive)("colors", colors);
    fields("delay", delay)("duration", duration)("loop", isLooping)("burst", burst)("rate", rate);
    fields("follow", followsEmitter)("offset", offset)("area", area)("radius", radius)("direction", direction);
    fields("life", life)("speed", speed)("size", size)("angle", angle)("gravity", gravity)("drag", drag);
    fields("orbit", orbit)("spin", spin)("tumble", tumble)("pointsAhead", pointsAhead);
    fields("growth", growth)("alpha", alpha);
}

void ParticleSystem::describe(Fields& fields) {
    Renderer::describe(fields);
    recipe.describe(fields);
    fields("playsOnEnable", _playsOnEnable);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (_playsOnEnable)
        play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    if (_playsOnEnable)
        stop(true);
}

// A paused system goes on with its time and particles as they were. Otherwise the emission
// restarts, while particles from an earlier run stay out.
void ParticleSystem::play() {
    if (std::exchange(_isPaused, false))
        return;
    _isEmitting = true;
    _hasBurst = false;
    // The delay is counted up to zero: with a delay of 0.5 the time starts at -0.5, and nothing is
    // emitted before it reaches 0.
    _time = -recipe.delay;
    _owed = 0;
    // Being listed twice would step the system twice a frame.
    if (!std::exchange(_isListed, true))
        global<Particles>().running.push_back(this);
}

void ParticleSystem::stop(bool isClear) {
    _isEmitting = false;
    _isPaused = false;
    if (isClear)
        _particles.clear();
}

void ParticleSystem::advanceAll() {
    // The test does the frame's work as well as the filtering. Nothing that it calls may list
    // another system, because the list is being rewritten meanwhile.
    std::erase_if(global<Particles>().running, [](const Ref<ParticleSystem>& system) {
        if (!system)
            return true;
        // This also ends a system whose onDisable() left it running because it does not play on
        // enable.
        if (!system->object().isActiveInHierarchy())
            system->stop(true);
        else if (!system->_isPaused)
            system->simulate(Time::deltaTime());
        system->_isListed = system->isAlive();
        return !system->_isListed;
    });
}

void ParticleSystem::simulate(float deltaTime) {
    // Exponential, so that the frame rate does not matter: a drag of 2 over 0.5 seconds keeps
    // e^-1, about 0.37, in one step or in ten.
    const float kept = std::exp(-recipe.drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * kept + recipe.gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        // The emitter is at zero here, so turning the position moves it round the emitter. The
        // velocity turns along, or the particle would drift off its curve.
        if (particle.orbit != 0) {
            particle.position = turned(particle.position, particle.orbit * deltaTime);
            particle.velocity = turned(particle.velocity, particle.orbit * deltaTime);
        }
    }
    // Done before the emission, so that the dead make room under MaxParticles and newborns start
    // at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_isEmitting)
        advanceEmission(deltaTime);
}

void ParticleSystem::advanceEmission(float deltaTime) {
    _time += deltaTime;
    if (_time < 0)
        return;
    if (!std::exchange(_hasBurst, true))
        emit(recipe.burst);
    // At a rate of 30 and steps of 0.05 seconds, 1.5 are owed: one is emitted and 0.5 carried
    // over, and the next step emits two. What the limit refuses is not owed again.
    _owed += recipe.rate * deltaTime;
    emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    if (_time < recipe.duration)
        return;
    _isEmitting = recipe.isLooping;
    // A round with a duration bursts again when it loops, without a new delay. With no duration
    // each step would be a round, so the burst counts as done.
    _hasBurst = recipe.duration <= 0;
    _time = 0;
}

void ParticleSystem::emit(int count) {
    Random& random = global<Particles>().random;
    for (; count > 0 && _particles.size() < MaxParticles; --count) {
        const Vec2 heading = turned({1, 0}, recipe.direction.draw(random));
        const Vec2 scatter{random.value() - 0.5f, random.value() - 0.5f};
        const int colorCount = static_cast<int>(recipe.colors.size());
        // Initialisers in braces run in the order written, so moving them changes what a given
        // seed produces. The least life of 0.01 keeps draw() from dividing by zero.
        _particles.push_back({.origin = object().getPosition(),
                              .position = recipe.offset + recipe.area * scatter + heading * recipe.radius.draw(random),
                              .velocity = heading * recipe.speed.draw(random),
                              .color = colorCount ? recipe.colors[random.range(0, colorCount)] : Color(),
                              .age = 0,
                              .life = std::max(recipe.life.draw(random), 0.01f),
                              .size = recipe.size.draw(random),
                              .angle = recipe.angle.draw(random),
                              .orbit = recipe.orbit.draw(random),
                              .spin = recipe.spin.draw(random),
                              .tumble = recipe.tumble.draw(random)});
    }
}

void ParticleSystem::draw(Painter& painter) {
    if (_particles.empty() || !recipe.sprite)
        return;
    const Camera& camera = painter.camera();
    const Sprite& sprite = *recipe.sprite;
    const Vec3 emitter = object().getPosition();
    // If the camera sees 20 world units of height at the emitter's distance, one length of the
    // recipe is 2 units.
    const float unit = camera.viewSizeAt(camera.distanceTo(emitter)).y / UnitsPerScreenHeight;
    const Vec3 right = camera.object().getTransformRight() * unit;
    const Vec3 up = camera.object().getTransformUp() * unit;

    std::vector<BatchVertex>& corners = global<Particles>().corners;
    corners.clear();
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        const float width = particle.size * recipe.growth.evaluate(progress);
        // Narrows the width as the picture turns over: half at 60 degrees, and mirrored at 180,
        // where the cosine is -1.
        const float edgeOn = std::cos(glm::radians(particle.tumble * particle.age));
        const Vec2 extent(width * edgeOn, width * sprite.size().y / sprite.size().x);
        const float heading =
            recipe.pointsAhead ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const float angle = heading + particle.angle + particle.spin * particle.age;
        const Rgba8 tint = toRgba8(color * particle.color * Color{1, 1, 1, recipe.alpha.evaluate(progress)});
        const Vec3 origin = recipe.followsEmitter ? emitter : particle.origin;
        // The corners go round the quad, four in a row for each particle. Half is taken off so
        // that the picture turns about its middle.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 point = particle.position + turned((corner - 0.5f) * extent, angle);
            corners.push_back({origin + right * point.x + up * point.y, sprite.uvAt(corner), tint});
        }
    }
    painter.drawQuads(
        {.texture = sprite.texture().get(), .blend = recipe.isAdditive ? BlendMode::Additive : BlendMode::Alpha},
        corners);
}

}  // namespace tide
