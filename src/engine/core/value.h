#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tide {

/// A tree of plain data with the shape of JSON. Members keep their order. Reading a value as what it is not gives the
/// fallback or an empty range, never an error.
class Value {
public:
    using Array = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool value) : _data(value) {}
    template <std::integral T>
    Value(T value) : _data(static_cast<int64_t>(value)) {}
    template <std::floating_point T>
    Value(T value) : _data(static_cast<double>(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(Array items) : _data(std::move(items)) {}
    Value(Members members) : _data(std::move(members)) {}

    // Out of line: the recursive copy is large, and would be compiled again in every file.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNull() const { return _data.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isInteger() const { return std::holds_alternative<int64_t>(_data); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(_data); }
    bool isString() const { return std::holds_alternative<std::string>(_data); }
    bool isArray() const { return std::holds_alternative<Array>(_data); }
    bool isObject() const { return std::holds_alternative<Members>(_data); }

    bool asBool(bool fallback = false) const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    const std::string& asString() const;
    const Array& items() const;
    const Members& members() const;

    /// A missing member or item reads as null.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);

    // Each of these first makes the value an array or an object, if it is none.
    Array& editItems();
    Members& editMembers();
    Value& push(Value item);
    Value& set(std::string_view key, Value member);
    void erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _data;
};

}  // namespace tide
