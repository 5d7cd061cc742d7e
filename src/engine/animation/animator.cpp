/*
 * Advances the playing animators and writes the weighted mix of their clips to the fields that the
 * tracks name. advanceAll steps those not set to Manual through evaluate, which moves the layers'
 * times on, poses the tree and then sends the front layer's events. A clip is bound when first
 * used: its tracks are resolved to entries in _targets, which clips share. mix only gathers sums
 * in those entries, and write turns them into field values and clears them, so the layers must all
 * be mixed before anything is written.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/core/type_cast.h"
#include "engine/serial/field_values.h"

namespace tide {
namespace {

constexpr int Unbound = -1;

struct Playing : std::vector<Ref<Animator>> {};

Ref<Object> findOwner(const SceneObject& root, const AnimationTrack& track) {
    Ref<SceneObject> object = root.find(track.path);
    if (!object) {
        const std::string_view first = split(track.path, '/').front();
        // When "Panel/Icon" is not found from the root, Panel is looked for anywhere below it and
        // "/Icon" is followed from there.
        if (const auto named = root.findChildRecursion(first))
            object = named->find(std::string_view(track.path).substr(first.size()));
    }
    if (!object || track.component.empty())
        return object;
    for (const auto& component : object->components()) {
        if (Types::nameOf(typeid(*component)) == track.component)
            return component.get();
    }
    return nullptr;
}

bool isNumeric(FieldKind kind) {
    using enum FieldKind;
    return kind == Bool || kind == Integer || kind == Float || kind == Floats || kind == Color || kind == Rotation;
}

Vec4 readNumbers(const Field& field) {
    Vec4 numbers(0);
    switch (field.type->kind) {
        case FieldKind::Bool: return Vec4(*static_cast<bool*>(field.address) ? 1 : 0);
        case FieldKind::Integer: return Vec4(static_cast<float>(field.type->getInteger(field.address)));
        case FieldKind::Rotation: return {toEuler(*static_cast<Quat*>(field.address)), 0};
        case FieldKind::Float:
        case FieldKind::Floats:
        case FieldKind::Color: std::memcpy(&numbers[0], field.address, field.type->size); break;
        default: break;
    }
    return numbers;
}

template <class T>
bool store(void* address, const T& value) {
    return std::exchange(*static_cast<T*>(address), value) != value;
}

/// Answers whether the field changed.
bool writeNumbers(const Field& field, Vec4 numbers) {
    switch (field.type->kind) {
        case FieldKind::Bool: return store(field.address, numbers.x >= 0.5f);
        case FieldKind::Integer: return field.type->setInteger(field.address, std::llround(numbers.x));
        case FieldKind::Rotation: return store(field.address, fromEuler(numbers));
        default: break;
    }
    const bool isChanged = std::memcmp(field.address, &numbers[0], field.type->size) != 0;
    std::memcpy(field.address, &numbers[0], field.type->size);
    return isChanged;
}

}  // namespace

void Animator::play() {
    _isPlaying = true;
    // A stopped animator stays listed until advanceAll sweeps it out. Playing again before then
    // must not list it twice, or it would advance twice a frame.
    if (!std::exchange(_isListed, true))
        global<Playing>().push_back(this);
}

void Animator::advanceAll() {
    Playing& playing = global<Playing>();
    // By index, since a script woken by evaluate may call play() and grow the list.
    for (size_t i = 0; i < playing.size(); ++i) {
        Animator* animator = playing[i].get();
        if (!animator || !animator->_isPlaying || animator->timeUpdateMode == TimeUpdateMode::Manual)
            continue;
        const bool isScaled = animator->timeUpdateMode == TimeUpdateMode::GameTime;
        animator->evaluate(isScaled ? Time::deltaTime() : Time::unscaledDeltaTime());
    }
    std::erase_if(playing, [](const Ref<Animator>& animator) {
        if (animator)
            animator->_isListed = animator->_isPlaying;
        return !animator || !animator->_isPlaying;
    });
}

void Animator::evaluate(float deltaTime) {
    if (layers.empty() || !root)
        return;
    // A copy from before the step: it keeps the time that events are counted from, and the clip,
    // should a script change the layers during pose().
    const Layer newest = layers.front();
    for (Layer& layer : layers)
        layer.time += deltaTime * speed;
    const float reached = layers.front().time;
    if (!isEnabled)
        return;
    if (cullingMode == CullingMode::AlwaysAnimate || root->isActiveInHierarchy())
        pose();
    if (newest.clip)
        sendEvents(*newest.clip, newest.time, reached);
}

void Animator::pose() {
    for (const Layer& layer : layers) {
        if (layer.clip && layer.weight > 0)
            mix(layer);
    }
    // By index: an owner that is told of a change may wake scripts, which may start clips here.
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (write(_targets[i]))
            _targets[i].owner->onFieldsChanged();
    }
}

void Animator::mix(const Layer& layer) {
    const AnimationClip& clip = *layer.clip;
    Binding& binding = bindingOf(clip);
    const float time = clip.localTime(layer.time);
    for (size_t i = 0; i < binding.targetOfTrack.size(); ++i) {
        if (binding.targetOfTrack[i] == Unbound)
            continue;
        const AnimationTrack& track = clip.tracks()[i];
        Target& target = _targets[binding.targetOfTrack[i]];
        Vec4 value = track.evaluate(time, binding.nextKeyOfTrack[i]);
        target.isTouched = true;
        if (!track.names.empty()) {
            // Names cannot be blended: the first layer with any weight wins, whatever the weights
            // of those behind it.
            target.name = target.name ? target.name : &track.names[static_cast<size_t>(value.x)];
        } else if (track.isQuaternion) {
            // Since q and -q are one rotation, each is added with the sign that agrees with the
            // sum so far; otherwise equal poses could cancel out.
            target.quaternionSum += value * (glm::dot(value, target.quaternionSum) < 0 ? -layer.weight : layer.weight);
        } else {
            if (track.mode != AnimationTrack::Mode::Replace)
                value = track.mode == AnimationTrack::Mode::Add ? target.rest + value : target.rest * value;
            Vec4 weights(track.part < 0 ? layer.weight : 0);
            if (track.part >= 0)
                weights[track.part] = layer.weight;
            target.sum += value * weights;
            target.weights += weights;
        }
    }
}

bool Animator::write(Target& target) {
    if (!std::exchange(target.isTouched, false) || !target.owner)
        return false;
    if (const std::string* name = std::exchange(target.name, nullptr)) {
        // Compared by address: while the same key holds, the field is not written again, even if
        // other code has changed it since.
        if (std::exchange(target.appliedName, name) == name)
            return false;
        FieldReader reader("a clip's key for " + std::string(target.field.name));
        reader.read(Value(*name), target.field.address, *target.field.type);
        reader.reportErrors();
        return true;
    }
    const Vec4 sum = std::exchange(target.sum, Vec4(0));
    const Vec4 weights = std::exchange(target.weights, Vec4(0));
    if (const Vec4 q = std::exchange(target.quaternionSum, Vec4(0)); q != Vec4(0))
        return store(target.field.address, glm::normalize(Quat(q.w, q.x, q.y, q.z)));

    // Euler angles cannot be read back as they were written, so their unnamed parts are those of the rest pose.
    Vec4 numbers = target.field.type->kind == FieldKind::Rotation ? target.rest : readNumbers(target.field);
    for (int part = 0; part < 4; ++part) {
        // Dividing by the weights makes the mix an average: 2 and 4 at weight 1 each give 3, while
        // 4 alone at weight 0.5 gives 2 / 0.5 = 4, not a fade from the rest value.
        if (weights[part] > 0)
            numbers[part] = sum[part] / weights[part];
    }
    return writeNumbers(target.field, numbers);
}

// The reference holds until another clip is bound, which may move the list. Tracks added to a clip
// after its binding are not seen. The root must be set, as bindTrack searches from it.
Animator::Binding& Animator::bindingOf(const AnimationClip& clip) {
    for (Binding& binding : _bindings) {
        if (binding.clip == &clip)
            return binding;
    }
    Binding binding{&clip, {}, std::vector<size_t>(clip.tracks().size())};
    for (const AnimationTrack& track : clip.tracks())
        binding.targetOfTrack.push_back(bindTrack(clip, track));
    return _bindings.emplace_back(std::move(binding));
}

int Animator::bindTrack(const AnimationClip& clip, const AnimationTrack& track) {
    const Ref<Object> owner = findOwner(*root, track);
    const Fields fields = owner ? Fields::of(*owner) : Fields();
    const Field* field = fields.find(track.field);
    const bool fits = field && (track.isQuaternion ? field->type->kind == FieldKind::Rotation
                                                   : !track.names.empty() || isNumeric(field->type->kind));
    if (!fits) {
        // A model's clips may be shared with a model that has fewer bones; an authored track is meant for this tree.
        if (clip.needsAllTargets())
            Problems::report("{}: the clip \"{}\" cannot animate {}:{}.{}", root->getObjectName(), clip.getName(),
                             track.path, track.component, track.field);
        return Unbound;
    }
    // The same field in two clips must share one target; kept apart, the last one written would
    // win instead of a mix.
    const auto known = std::ranges::find_if(_targets, [&](const Target& target) {
        return target.owner == owner && target.field.address == field->address;
    });
    if (known != _targets.end())
        return static_cast<int>(known - _targets.begin());
    // What the field holds at this moment becomes the rest value that Add and Multiply build on,
    // so it matters when a clip is first bound.
    _targets.push_back({owner, *field, readNumbers(*field)});
    return static_cast<int>(_targets.size()) - 1;
}

void Animator::sendEvents(const AnimationClip& clip, float from, float to) const {
    const Ref<SceneObject> object = root;
    const bool wraps = clip.isLooping() && clip.getLength() > 0;
    for (const AnimationEvent& event : clip.events()) {
        // Finds the event's first turn at or after the start of the step: with length 2, an event
        // at 0.5 and a step from 4.4 to 4.6, ceil(1.95) is 2 laps and it is due at 4.5. However
        // long the step, it is sent once at most.
        const float laps = wraps ? std::ceil((from - event.time) / clip.getLength()) : 0;
        const float due = event.time + laps * clip.getLength();
        // An event at the very end is sent on arrival: by the next frame another clip may have taken over.
        const bool isLast = !wraps && due >= clip.getLength() && due > 0;
        // A last event counts its step's end but not its start, the others the reverse, so an
        // event on the edge of two steps is sent once. One due at 0 is not treated as last, or a
        // clip started at 0 would skip it.
        if (!object || (isLast ? due <= from || due > to : due < from || due >= to))
            continue;
        for (const auto& component : object->getComponents<Component>()) {
            if (auto* receiver = typeCast<AnimationEventReceiver>(component.get()))
                receiver->onAnimationEvent(event);
        }
    }
}

}  // namespace tide
