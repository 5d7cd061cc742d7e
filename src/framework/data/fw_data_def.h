#pragma once

#include <cstdint>

/// Takes object ids apart and puts them together. An id holds a category in bits 24-31, a type in bits 16-23 and an
/// index in bits 0-15. A category id or a type id keeps its bits in place; a type index is the plain number.
namespace tide::FwDataDef {

inline constexpr uint32_t kCategoryShift = 24;
inline constexpr uint32_t kTypeShift = 16;
inline constexpr uint32_t kCategoryMask = 0xFF000000;
inline constexpr uint32_t kTypeMask = 0x00FF0000;
inline constexpr uint32_t kIndexMask = 0x0000FFFF;

// Taking apart.
constexpr uint32_t OBJECTID_TO_OBJECTCATEGORYID(uint32_t id) {
    return id & kCategoryMask;
}
constexpr uint32_t OBJECTID_TO_OBJECTCATEGORYTYPEINDEX(uint32_t id) {
    return id >> kCategoryShift;
}
constexpr uint32_t OBJECTID_TO_TYPEID(uint32_t id) {
    return id & ~kIndexMask;
}
constexpr uint32_t OBJECTID_TO_TYPEINDEX(uint32_t id) {
    return (id & kTypeMask) >> kTypeShift;
}
constexpr uint32_t OBJECTID_TO_INDEX(uint32_t id) {
    return id & kIndexMask;
}
constexpr uint32_t TYPEID_TO_OBJECTCATEGORYID(uint32_t typeId) {
    return OBJECTID_TO_OBJECTCATEGORYID(typeId);
}
constexpr uint32_t TYPEID_TO_TYPEINDEX(uint32_t typeId) {
    return OBJECTID_TO_TYPEINDEX(typeId);
}

// Putting together. The parts must fit their fields.
constexpr uint32_t TYPEID_TO_OBJECTID(uint32_t typeId, uint32_t index) {
    return typeId | index;
}
constexpr uint32_t OBJECTCATEGORYID_TO_TYPEID(uint32_t categoryId, uint32_t typeIndex) {
    return categoryId | typeIndex << kTypeShift;
}
constexpr uint32_t OBJECTCATEGORYID_TO_OBJECTID(uint32_t categoryId, uint32_t typeIndex, uint32_t index) {
    return OBJECTCATEGORYID_TO_TYPEID(categoryId, typeIndex) | index;
}
constexpr uint32_t OBJECTCATEGORYID_TO_OBJECTID(uint32_t categoryId, uint32_t index) {
    return categoryId | index;
}
constexpr uint32_t TYPEINDEX_TO_TYPEID(uint32_t typeIndex) {
    return typeIndex << kTypeShift & kTypeMask;
}
constexpr uint32_t OBJECTCATEGORYTYPEINDEX_TO_OBJECTCATEGORYID(uint32_t categoryNumber) {
    return categoryNumber << kCategoryShift;
}

}  // namespace tide::FwDataDef
