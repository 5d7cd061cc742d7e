/*
 * Reads and edits a tree of values held in a variant. A reader that meets the wrong kind answers
 * with its fallback or with a shared constant, null or empty, that outlives the call. The editing
 * calls turn the value into the container they need, and lookups by key scan the members in order.
 */
#include "engine/core/value.h"

#include <cmath>

namespace tide {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

const Value& nullValue() {
    static const Value value;
    return value;
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, so that a value may be given one of its own members.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Taking the contents first keeps them alive: in v = std::move(v.editItems()[0]) the source
    // lies inside the array that the next line destroys.
    Value taken(std::move(other));
    _data = std::move(taken._data);
    return *this;
}

bool Value::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(_data) : fallback;
}

int64_t Value::asInteger(int64_t fallback) const {
    if (isInteger())
        return std::get<int64_t>(_data);
    const double* real = std::get_if<double>(&_data);
    // Truncates towards zero, so -2.7 gives -2. The bound keeps the cast defined; NaN and infinity
    // fail the comparison and give the fallback.
    return real && std::abs(*real) < 0x1p63 ? static_cast<int64_t>(*real) : fallback;
}

double Value::asDouble(double fallback) const {
    if (isInteger())
        return static_cast<double>(std::get<int64_t>(_data));
    return isNumber() ? std::get<double>(_data) : fallback;
}

const std::string& Value::asString() const {
    return heldOrEmpty<std::string>(_data);
}

const Value::Array& Value::items() const {
    return heldOrEmpty<Array>(_data);
}

const Value::Members& Value::members() const {
    return heldOrEmpty<Members>(_data);
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = find(key);
    return member ? *member : nullValue();
}

const Value& Value::operator[](size_t index) const {
    return index < items().size() ? items()[index] : nullValue();
}

const Value* Value::find(std::string_view key) const {
    for (const auto& [name, member] : members()) {
        if (name == key)
            return &member;
    }
    return nullptr;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

Value::Array& Value::editItems() {
    // Whatever else the value held is dropped: a string becomes an empty array, not an array with
    // the string in it.
    return isArray() ? std::get<Array>(_data) : _data.emplace<Array>();
}

Value::Members& Value::editMembers() {
    return isObject() ? std::get<Members>(_data) : _data.emplace<Members>();
}

Value& Value::push(Value item) {
    return editItems().emplace_back(std::move(item));
}

Value& Value::set(std::string_view key, Value member) {
    // A replaced member keeps its place in the order, and a new one goes last.
    if (Value* existing = find(key))
        return *existing = std::move(member);
    return editMembers().emplace_back(key, std::move(member)).second;
}

void Value::erase(std::string_view key) {
    std::erase_if(editMembers(), [&](const auto& member) { return member.first == key; });
}

bool Value::operator==(const Value& other) const {
    // Kind and order count: integer 1 differs from 1.0, and objects whose members are ordered
    // differently are unequal.
    return _data == other._data;
}

}  // namespace tide
