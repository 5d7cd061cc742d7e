/*
 * Gives each Object a slot and generation, by which a Ref detects that its object is gone, and
 * ends the program on broken invariants. Construction takes a freed slot or adds one; destruction
 * changes the slot's generation before offering it for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tide {
namespace {

// Stands in for the table until the first Object exists, so an empty Ref can already read slot 0.
constinit uint32_t emptySlot = 0;

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

/// Never destroyed and never reset: a Ref left over from an earlier game must still read as null.
Slots& slots() {
    // The empty union destructor leaves the table alive, so objects destroyed during program exit
    // can still reach it.
    static union Immortal {
        Immortal() : slots() {}
        ~Immortal() {}
        Slots slots;
    } immortal;
    return immortal.slots;
}

}  // namespace

constinit uint32_t* Object::_generations = &emptySlot;

Object::Object() {
    Slots& table = slots();
    if (table.free.empty()) {
        _slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that Ref reads must be renewed.
        _generations = table.generations.data();
    } else {
        _slot = table.free.back();
        table.free.pop_back();
    }
    _generation = _generations[_slot];
}

Object::~Object() {
    // Refs holding generation 1 mismatch once it is 2, even after another object takes the slot.
    ++_generations[_slot];
    slots().free.push_back(_slot);
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"tide::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
            name.erase(at, prefix.size());
    }
    return name;
}

void fatal(const std::string& message) {
    std::fprintf(stderr, "fatal: %s\n", message.c_str());
    constexpr int MaxFrames = 48;
    void* frames[MaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, MaxFrames), STDERR_FILENO);
    std::abort();
}

void fatalNullRef(const std::type_info& pointerType) {
    std::string name = typeName(pointerType);
    // The type is a pointer, so its readable name ends in '*', which is dropped.
    name.pop_back();
    fatal("use of a null Ref<" + name + ">");
}

}  // namespace tide
