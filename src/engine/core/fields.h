#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/ref.h"

namespace tide {

class Asset;
class Value;
template <class T>
struct AssetField;

enum class FieldKind {
    Bool,
    Integer,  ///< Any integer or enumeration.
    Float,
    Double,
    String,
    Floats,  ///< Vec2, Vec3, Vec4 and Rect.
    Color,
    Rotation,  ///< A Quat; authored as Euler angles.
    Record,    ///< A class with `void describe(Fields&)`.
    Custom,    ///< A class with `bool parse(const Value&)`, for a form shorter than named fields.
    List,      ///< std::vector or std::array.
    Optional,  ///< std::optional, unique_ptr or shared_ptr: a list of at most one.
    Map,       ///< std::map with string keys.
    Reference  ///< A Ref to a scene object, a component or an asset.
};

/// What can be done with a field without knowing its C++ type. Only the members that suit the kind are set.
struct FieldType {
    FieldKind kind;
    const std::type_info* info = nullptr;  ///< The type itself; for a Reference, what it points at.
    size_t size = 0;
    void (*copy)(void* to, const void* from) = nullptr;  ///< Not for records and containers.

    bool isSigned = false;
    const EnumInfo& (*names)() = nullptr;
    int64_t getInteger(const void* field) const;
    /// False, and nothing stored, when the value does not fit.
    bool setInteger(void* field, int64_t value) const;

    void (*describe)(void* record, Fields& fields) = nullptr;
    bool (*parse)(void* field, const Value& value) = nullptr;

    const FieldType& (*element)() = nullptr;
    size_t (*count)(const void* list) = nullptr;
    bool (*resize)(void* list, size_t count) = nullptr;  ///< False when a fixed list cannot have this size.
    void* (*at)(void* list, size_t index) = nullptr;     ///< For a map, in key order.
    std::string_view (*keyAt)(const void* map, size_t index) = nullptr;
    void* (*insert)(void* map, std::string_view key) = nullptr;

    Object* (*getTarget)(const void* field) = nullptr;
    bool (*setTarget)(void* field, Object* target) = nullptr;  ///< False when the target is of another type.
    Object* (*loadAsset)(std::string_view path) = nullptr;     ///< Set for references to assets.
    Object* (*makeAsset)() = nullptr;                          ///< Set when such an asset can be written in place.
};

template <class T>
const FieldType& fieldTypeOf();

/// One field of one object. The name is a literal, and outlives the description.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    bool isRequired = false;
};

/// What a `describe` function names its fields to: `fields("id", id)("cost", cost);`
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        return add(name, &field, fieldTypeOf<T>(), false);
    }
    /// A reference, or a list of them, that a layout may not leave empty.
    template <class T>
    Fields& required(std::string_view name, T& field) {
        return add(name, &field, fieldTypeOf<T>(), true);
    }

    /// The fields of anything that has a `describe`.
    template <class T>
    static Fields of(T& described) {
        Fields fields;
        described.describe(fields);
        return fields;
    }
    static Fields of(void* record, const FieldType& type);

    const std::vector<Field>& all() const { return _fields; }
    const Field* find(std::string_view name) const;

private:
    Fields& add(std::string_view name, void* address, const FieldType& type, bool isRequired);

    std::vector<Field> _fields;
};

/// Copies the fields of one object to another of its type. `redirect` answers where each reference shall point.
void copyFields(const Fields& to, const Fields& from, const std::function<Object*(Object*)>& redirect);

namespace detail {

template <class T>
concept Parsed = requires(T& field, const Value& value) {
    field.parse(value);
};
template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.describe(fields);
};

template <class T>
struct FieldTraits {
    static constexpr FieldType make() {
        FieldType type{FieldKind::Record, &typeid(T), sizeof(T)};
        if constexpr (Parsed<T>) {
            type.kind = FieldKind::Custom;
            type.parse = [](void* field, const Value& value) { return static_cast<T*>(field)->parse(value); };
        } else if constexpr (Described<T>) {
            type.describe = [](void* record, Fields& fields) { static_cast<T*>(record)->describe(fields); };
        } else {
            type.kind = plainKind();
        }
        if constexpr (Parsed<T> || !Described<T>)
            type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        if constexpr (std::is_enum_v<T>)
            type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        else
            type.isSigned = std::is_signed_v<T>;
        if constexpr (std::is_enum_v<T> && NamedEnum<T>)
            type.names = &enumInfo<T>;
        return type;
    }

    static constexpr FieldKind plainKind() {
        using std::is_same_v;
        if constexpr (is_same_v<T, bool>)
            return FieldKind::Bool;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return FieldKind::Integer;
        else if constexpr (std::is_floating_point_v<T>)
            return is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
        else if constexpr (is_same_v<T, std::string>)
            return FieldKind::String;
        else if constexpr (is_same_v<T, Color> || is_same_v<T, Quat>)
            return is_same_v<T, Color> ? FieldKind::Color : FieldKind::Rotation;
        else {
            static_assert(is_same_v<T, Vec2> || is_same_v<T, Vec3> || is_same_v<T, Vec4> || is_same_v<T, Rect>,
                          "this type cannot be a field: give it a describe()");
            return FieldKind::Floats;
        }
    }
};

template <class List>
struct ListTraits {
    static constexpr FieldType make() {
        FieldType type{FieldKind::List, &typeid(List), sizeof(List)};
        type.element = &fieldTypeOf<typename List::value_type>;
        type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
        type.at = [](void* list, size_t index) -> void* { return static_cast<List*>(list)->data() + index; };
        type.resize = [](void* list, size_t count) {
            if constexpr (requires(List & l) { l.resize(0); })
                static_cast<List*>(list)->resize(count);
            return static_cast<List*>(list)->size() == count;
        };
        return type;
    }
};

template <class Holder, class T>
struct OptionalTraits {
    static constexpr FieldType make() {
        FieldType type{FieldKind::Optional, &typeid(Holder), sizeof(Holder)};
        type.element = &fieldTypeOf<T>;
        type.count = [](const void* holder) -> size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
        type.at = [](void* holder, size_t) -> void* { return &**static_cast<Holder*>(holder); };
        type.resize = [](void* address, size_t count) {
            Holder& holder = *static_cast<Holder*>(address);
            if (count == 0)
                holder.reset();
            else if constexpr (std::is_same_v<Holder, std::optional<T>>)
                holder = T();
            else
                holder = std::make_unique<T>();
            return count <= 1;
        };
        return type;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> : ListTraits<std::vector<T>> {};
template <class T, size_t N>
struct FieldTraits<std::array<T, N>> : ListTraits<std::array<T, N>> {};
template <class T>
struct FieldTraits<std::optional<T>> : OptionalTraits<std::optional<T>, T> {};
template <class T>
struct FieldTraits<std::unique_ptr<T>> : OptionalTraits<std::unique_ptr<T>, T> {};
template <class T>
struct FieldTraits<std::shared_ptr<T>> : OptionalTraits<std::shared_ptr<T>, T> {};

template <class T, class Order>
struct FieldTraits<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static constexpr FieldType make() {
        FieldType type{FieldKind::Map, &typeid(Map), sizeof(Map)};
        type.element = &fieldTypeOf<T>;
        type.count = [](const void* map) { return static_cast<const Map*>(map)->size(); };
        type.at = [](void* map, size_t i) -> void* { return &std::next(static_cast<Map*>(map)->begin(), i)->second; };
        type.keyAt = [](const void* map, size_t i) -> std::string_view {
            return std::next(static_cast<const Map*>(map)->begin(), i)->first;
        };
        type.insert = [](void* map, std::string_view key) -> void* {
            return &(*static_cast<Map*>(map))[std::string(key)];
        };
        type.resize = [](void* map, size_t count) {
            static_cast<Map*>(map)->clear();
            return count == 0;
        };
        return type;
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldType make() {
        FieldType type{FieldKind::Reference, &typeid(T), sizeof(Ref<T>)};
        type.getTarget = [](const void* field) -> Object* { return static_cast<const Ref<T>*>(field)->get(); };
        type.setTarget = [](void* field, Object* target) {
            T* typed = dynamic_cast<T*>(target);
            *static_cast<Ref<T>*>(field) = typed;
            return typed || !target;
        };
        if constexpr (std::is_base_of_v<Asset, T>) {
            type.loadAsset = &AssetField<T>::load;
            if constexpr (std::is_default_constructible_v<T>)
                type.makeAsset = &AssetField<T>::make;
        }
        return type;
    }
};

}  // namespace detail

template <class T>
const FieldType& fieldTypeOf() {
    static constexpr FieldType type = detail::FieldTraits<T>::make();
    return type;
}

}  // namespace tide
