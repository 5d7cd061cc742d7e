#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/type_cast.h"

namespace tide {

class Fields;

/// Base of everything that a Ref can point at or that can own a Callback. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Names the authored fields, for layouts, cloning and animation.
    virtual void describe(Fields&) {}
    /// Called after described fields were written from outside: by a layout, a clone or a clip.
    virtual void onFieldsChanged() {}

    /// Differs from the id of every other object of this run.
    uint64_t getInstanceId() const { return uint64_t{_generation} << 32 | _slot; }

private:
    template <class T>
    friend class Ref;

    /// The current generation of every slot. Slot 0 belongs to no object, so that an empty Ref needs no special case.
    static uint32_t* _generations;

    uint32_t _slot;
    uint32_t _generation;
};

/// The readable name of a type, without the namespace.
std::string typeName(const std::type_info& type);

/// Prints the message and a stack trace, and stops the program. For broken invariants only: see Problems.
[[noreturn]] void fatal(const std::string& message);
[[noreturn]] void fatalNullRef(const std::type_info& pointerType);

/// A handle to an Object that reads as null once the object is destroyed. It owns nothing, is cheap to copy, and may be
/// declared with T incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (const Object* base = object) {
            _slot = base->_slot;
            _generation = base->_generation;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.get()), _slot(other._slot), _generation(other._generation) {}

    /// The object, or null. Keep the Ref rather than this pointer beyond the current call.
    T* get() const { return Object::_generations[_slot] == _generation ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Using a null Ref stops the program with the type's name.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = get();
        if (!object) [[unlikely]]
            fatalNullRef(typeid(T*));
        return object;
    }

    /// The same object as a U; null when it is none.
    template <class U>
    Ref<U> as() const {
        return typeCast<U>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace tide
