#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tide {

/// The members of an enumeration declared with TIDE_ENUM, in declaration order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    /// `declaration` is the text between the braces. A value is an integer literal or an earlier member.
    EnumInfo(std::string_view name, std::string_view declaration);

    std::string_view name() const { return _name; }
    std::span<const Member> members() const { return _members; }
    /// The first member with this value; empty when there is none.
    std::string_view nameOf(int64_t value) const;
    std::optional<int64_t> valueOf(std::string_view name) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) {
    enumInfoOf(value);
};

template <NamedEnum E>
const EnumInfo& enumInfo() {
    return enumInfoOf(E{});
}

template <NamedEnum E>
std::string_view enumName(E value) {
    return enumInfo<E>().nameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    const auto value = enumInfo<E>().valueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The number behind an enumeration's member.
template <class E>
requires std::is_enum_v<E>
constexpr auto toUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// An enumeration's member as an index.
template <class E>
requires std::is_enum_v<E>
constexpr size_t toIndex(E value) {
    return static_cast<size_t>(value);
}

}  // namespace tide

#define TIDE_ENUM_WITH(linkage, Name, Underlying, ...)                  \
    enum class Name : Underlying { __VA_ARGS__ };                       \
    [[maybe_unused]] linkage const ::tide::EnumInfo& enumInfoOf(Name) { \
        static const ::tide::EnumInfo info(#Name, #__VA_ARGS__);        \
        return info;                                                    \
    }                                                                   \
    static_assert(true)

/// A scoped enumeration whose names are known at run time: `TIDE_ENUM(Tide, int32_t, Low, High = 4);`
#define TIDE_ENUM(Name, Underlying, ...) TIDE_ENUM_WITH(inline, Name, Underlying, __VA_ARGS__)
/// The same, inside a class.
#define TIDE_MEMBER_ENUM(Name, Underlying, ...) TIDE_ENUM_WITH(friend, Name, Underlying, __VA_ARGS__)
