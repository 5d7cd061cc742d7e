#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace tide {

/// Stores described objects as an MS-NRBF stream, under class names that are listed here and nowhere else.
///
/// Fields may be numbers, enumerations, strings, times (time_fields.h), listed classes, and lists or optionals of
/// these. A stream never chooses what is built: each object is of the type that its field declares.
class ObjectGraphFormat {
public:
    /// How one class appears in a stream. The maps are keyed by field name.
    struct StoredClass {
        std::string name;
        bool isValueType = false;
        /// Fields that a base class declares, and its simple name: they are stored as "Base+field".
        std::map<std::string_view, std::string_view> inherited{};
        /// Fields that are stored as an enumeration of this name and not as a bare number.
        std::map<std::string_view, std::string_view> enumerations{};

        std::string memberName(std::string_view field) const;
    };

    explicit ObjectGraphFormat(std::string libraryName) : _libraryName(std::move(libraryName)) {}

    template <class T>
    void add(StoredClass stored) {
        _classes.emplace(typeid(T), std::move(stored));
    }
    const StoredClass* find(const std::type_info& type) const;

    /// Nothing, with a problem, when the graph holds a type that cannot be stored.
    template <class T>
    std::optional<Bytes> write(T& root) const {
        return write(typeid(root), Fields::of(root));
    }
    std::optional<Bytes> write(const std::type_info& rootType, const Fields& root) const;

    /// Sets every field of `root`. Members are matched by name: one that the stream lacks becomes zero or empty, and
    /// one that no field names is skipped. A fixed list takes as many elements as it has room for.
    /// After a failure `root` is half filled, so read into a new object.
    template <class T>
    [[nodiscard]] bool read(ByteView stream, T& root) const {
        return read(stream, typeid(root), Fields::of(root));
    }
    [[nodiscard]] bool read(ByteView stream, const std::type_info& rootType, const Fields& root) const;

private:
    std::string _libraryName;
    std::map<std::type_index, StoredClass> _classes;
};

}  // namespace tide
