#pragma once

#include <algorithm>
#include <string>

#include "engine/core/named_enum.h"

namespace tide {

/// A list of ids: a named 32-bit enumeration that ends with `Invalid = 0xFFFFFFFF`.
template <class E>
concept IdEnum = NamedEnum<E> && requires {
    E::Invalid;
};

/// The number of an id. `FishId{number}` is the way back.
template <IdEnum E>
constexpr uint32_t rawId(E id) {
    return static_cast<uint32_t>(id);
}

/// The id so many numbers after another: `offsetId(ParticleId::JewelTrail0, jewelType)`.
template <IdEnum E>
constexpr E offsetId(E id, int offset) {
    return E{rawId(id) + static_cast<uint32_t>(offset)};
}

/// An id in a message: its name, or else its number.
template <IdEnum E>
std::string idText(E id) {
    const std::string_view name = enumName(id);
    return name.empty() ? std::to_string(rawId(id)) : std::string(name);
}

template <std::integral T>
std::string idText(T id) {
    return std::to_string(id);
}

/// The members of an id list in the order of their declaration, `Invalid` aside. `enumName` gives their labels.
template <IdEnum E>
struct IdList {
    static int idCount() { return static_cast<int>(enumInfo<E>().members().size()) - 1; }
    static E firstId() { return getIdByIndex(0); }
    /// The last declared, which is not always the largest.
    static E lastId() { return getIdByIndex(idCount() - 1); }

    /// `Invalid` outside the list.
    static E getIdByIndex(int index) {
        const bool isInside = index >= 0 && index < idCount();
        return isInside ? static_cast<E>(enumInfo<E>().members()[static_cast<size_t>(index)].value) : E::Invalid;
    }

    /// -1 for what is no member.
    static int indexOf(E id) {
        const auto members = enumInfo<E>().members();
        const auto index = std::ranges::find(members, rawId(id), &EnumInfo::Member::value) - members.begin();
        return index < idCount() ? static_cast<int>(index) : -1;
    }

    static std::vector<E> ids() {
        std::vector<E> all;
        for (int i = 0; i < idCount(); ++i)
            all.push_back(getIdByIndex(i));
        return all;
    }

    /// A range test from the first id to the last: the numbers between two members pass too.
    static bool isValidId(E id) { return firstId() <= id && id <= lastId(); }
    static bool isValidId(uint32_t id) { return isValidId(E{id}); }
};

template <IdEnum E>
bool isValidId(E id) {
    return IdList<E>::isValidId(id);
}

}  // namespace tide
