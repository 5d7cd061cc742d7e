/*
 * Turns the JSON form of a clip into tracks of keys and evaluates them at a given time.
 * Tracks::parse takes each member's name apart with parseTarget, then fills the track through
 * parseKeys and addKey. Numbers, flags and colours all become a Vec4; the key of a named value
 * holds its index into the track's names instead. Evaluation relies on keys in time order, which
 * parseKeys checks and callers of addTrack must see to.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/problems.h"
#include "engine/core/types.h"

namespace tide {
namespace {

// Reads the name from left to right, cutting off what each step has used: "Title:+position.y"
// gives the path Title, the mode Add, the field position and part 1.
bool parseTarget(std::string_view name, AnimationTrack& track) {
    if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
        track.path = name.substr(0, colon);
        name.remove_prefix(colon + 1);
    }
    if (name.starts_with('+') || name.starts_with('*')) {
        track.mode = name.front() == '+' ? AnimationTrack::Mode::Add : AnimationTrack::Mode::Multiply;
        name.remove_prefix(1);
    }
    auto words = split(name, '.');
    if (words.size() > 1 && words.back().size() == 1) {
        const size_t part = std::string_view("xyzwrgba").find(words.back());
        if (part == std::string_view::npos)
            return false;
        // Colour letters share the slots of x, y, z and w: g is found at 5, and 5 % 4 is 1, as for
        // y.
        track.part = static_cast<int>(part % 4);
        words.pop_back();
    }
    track.field = words.back();
    if (words.size() > 1)
        track.component = words.front();
    return words.size() <= 2 && !track.field.empty();
}

bool addKey(AnimationTrack& track, float time, const Value& value, Ease ease) {
    Vec4 numbers(value.asFloat());
    if (value.isBool()) {
        numbers = Vec4(value.asBool() ? 1 : 0);
        ease = Ease::Step;
    } else if (const auto color = Color::parse(value.asString())) {
        numbers = color->toVec4();
    } else if (value.isString()) {
        numbers = Vec4(static_cast<float>(track.names.size()));
        track.names.push_back(value.asString());
        ease = Ease::Step;
    } else if (value.isArray() && value.items().size() <= 4 && std::ranges::all_of(value.items(), &Value::isNumber)) {
        // What is left out changes nothing: [x, y] will do for a position or a scale.
        numbers = Vec4(track.field == "scale" ? 1 : 0);
        for (size_t i = 0; i < value.items().size(); ++i)
            numbers[static_cast<int>(i)] = value[i].asFloat();
    } else if (!value.isNumber()) {
        return false;
    }
    track.keys.push_back({time, numbers, ease});
    return true;
}

bool parseKeys(const Value& keys, AnimationTrack& track) {
    // An array whose first item is no array is one value, not a list of keys: [0.5, 1] is a single
    // key at time 0.
    if (!keys[0].isArray())
        return addKey(track, 0, keys, Ease::Linear);
    // Made to size at once: grown key by key, a clip that stays for a screen's life leaves the smaller copies freed
    // among its blocks, holes that the blocks of a play then fill and the clip's pages keep.
    track.keys.reserve(keys.items().size());
    for (const Value& key : keys.items()) {
        const auto ease = key[2].isNull() ? Ease::Linear : parseEnum<Ease>(key[2].asString());
        if (!key[0].isNumber() || !ease || !addKey(track, key[0].asFloat(), key[1], *ease))
            return false;
    }
    // Equal times pass and make a jump. A track that mixes names with numbers fails, since it has
    // fewer names than keys.
    return std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time) &&
           (track.names.empty() || track.names.size() == track.keys.size());
}

}  // namespace

TIDE_TYPE(AnimationClip);

void AnimationEvent::describe(Fields& fields) {
    fields("time", time)("call", call)("text", text)("number", number);
}

Vec4 AnimationTrack::evaluate(float time) const {
    size_t next = 0;
    return evaluate(time, next);
}

Vec4 AnimationTrack::evaluate(float time, size_t& nextIndex) const {
    // The first key after the time: a clip played on mostly finds the same one as in the last frame, or the next.
    const auto isNext = [&](size_t index) {
        return index <= keys.size() && (index == keys.size() || time < keys[index].time) &&
               (index == 0 || !(time < keys[index - 1].time));
    };
    if (!isNext(nextIndex) && !isNext(++nextIndex))
        nextIndex = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    const auto next = keys.begin() + static_cast<ptrdiff_t>(nextIndex);
    if (next == keys.begin())
        return keys.empty() ? Vec4(0) : next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    // A quaternion and its negative are the same rotation; taking the sign nearer to the previous
    // key avoids turning the long way round.
    const Vec4 target = isQuaternion && glm::dot(previous.value, next->value) < 0 ? -next->value : next->value;
    // Here previous.time <= time < next->time, so the divisor is above zero even where keys share
    // a time. The ease used below is that of the key being approached.
    const float t = (time - previous.time) / (next->time - previous.time);
    return previous.value + (target - previous.value) * ease(next->ease, t);
}

bool AnimationClip::Tracks::parse(const Value& value) {
    list.clear();
    isAuthored = true;
    list.reserve(value.members().size());
    for (const auto& [name, keys] : value.members()) {
        AnimationTrack& track = list.emplace_back();
        // The target comes first: addKey looks at the field's name to fill in the parts that a key
        // leaves out.
        if (!parseTarget(name, track) || !parseKeys(keys, track)) {
            Problems::report("the track \"{}\" is malformed", name);
            return false;
        }
    }
    return value.isObject();
}

void AnimationClip::addTrack(AnimationTrack track) {
    if (!track.keys.empty())
        _length = std::max(_length, track.keys.back().time);
    _tracks.list.push_back(std::move(track));
}

float AnimationClip::localTime(float time) const {
    return _isLooping && _length > 0 ? repeat(time, _length) : std::clamp(time, 0.f, _length);
}

void AnimationClip::describe(Fields& fields) {
    Asset::describe(fields);
    fields("length", _length)("loop", _isLooping)("tracks", _tracks)("events", _events);
}

// A length above zero counts as given, even one worked out by an earlier call. Otherwise the last
// key or event sets it: keys up to 0.2 and an event at 0.3 make 0.3.
void AnimationClip::onFieldsChanged() {
    if (_length > 0)
        return;
    _length = 0;
    for (const AnimationTrack& track : tracks())
        _length = std::max(_length, track.keys.empty() ? 0 : track.keys.back().time);
    for (const AnimationEvent& event : _events)
        _length = std::max(_length, event.time);
}

}  // namespace tide
