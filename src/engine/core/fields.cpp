/*
 * Handles fields through their type descriptions, without knowing the C++ types. A record's
 * describe function fills a list of names, addresses and types, and copying walks two such lists
 * side by side, going down into records and containers. The lists hold raw addresses, so they are
 * valid only while the described object stays in place.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tide {
namespace {

static_assert(std::endian::native == std::endian::little, "integers of every size are read through their low bytes");

void copyField(void* to, void* from, const FieldType& type, const std::function<Object*(Object*)>& redirect) {
    switch (type.kind) {
        case FieldKind::Record: copyFields(Fields::of(to, type), Fields::of(from, type), redirect); break;
        case FieldKind::List:
        case FieldKind::Optional:
            // An optional or pointer gets a new element here, which is then filled, so the copy
            // does not share what a shared_ptr holds.
            type.resize(to, type.count(from));
            for (size_t i = 0; i < type.count(from); ++i)
                copyField(type.at(to, i), type.at(from, i), type.element(), redirect);
            break;
        case FieldKind::Map:
            // Clearing first drops keys the source lacks; it also means that source and target
            // must be different objects.
            type.resize(to, 0);
            for (size_t i = 0; i < type.count(from); ++i)
                copyField(type.insert(to, type.keyAt(from, i)), type.at(from, i), type.element(), redirect);
            break;
        // An empty reference reaches redirect as null, and an answer of the wrong type leaves the
        // field null.
        case FieldKind::Reference: type.setTarget(to, redirect(type.getTarget(from))); break;
        default: type.copy(to, from);
    }
}

}  // namespace

int64_t FieldType::getInteger(const void* field) const {
    uint64_t bits = 0;
    std::memcpy(&bits, field, size);
    const int unused = 64 - 8 * static_cast<int>(size);
    // Shifting up and back down spreads the sign bit: the byte 0xFF reads as -1 when signed, 255
    // when not.
    return isSigned ? static_cast<int64_t>(bits << unused) >> unused : static_cast<int64_t>(bits);
}

bool FieldType::setInteger(void* field, int64_t value) const {
    // Reads the value back as if it were already stored: 300 in an unsigned byte would read as 44,
    // so it is refused.
    if (getInteger(&value) != value)
        return false;
    std::memcpy(field, &value, size);
    return true;
}

Fields Fields::of(void* record, const FieldType& type) {
    Fields fields;
    type.describe(record, fields);
    return fields;
}

const Field* Fields::find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

Fields& Fields::add(std::string_view name, void* address, const FieldType& type, bool isRequired) {
    constexpr size_t UsualCount = 16;
    _fields.reserve(UsualCount);
    _fields.push_back({name, address, &type, isRequired});
    return *this;
}

void copyFields(const Fields& to, const Fields& from, const std::function<Object*(Object*)>& redirect) {
    // Fields are paired by position, so both objects must describe the same fields in the same
    // order.
    for (size_t i = 0; i < from.all().size(); ++i)
        copyField(to.all()[i].address, from.all()[i].address, *from.all()[i].type, redirect);
}

}  // namespace tide
