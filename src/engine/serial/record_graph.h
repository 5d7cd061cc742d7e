#pragma once

#include "engine/core/strings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The MS-NRBF record format, as plain data. Nothing here builds a game object: object_graph.h does that.
namespace tide::nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The bytes that a primitive takes; 0 for those whose length varies and for unknown ones.
size_t sizeOf(Primitive primitive);

/// The declared type of a member or of an array's elements.
struct Type {
    enum class Kind : uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    Kind kind = Kind::Object;
    Primitive primitive = Primitive::None;  ///< For `Primitive` and `PrimitiveArray`.
    std::string className{};                ///< For `SystemClass` and `Class`.
};

/// The value of a member or element: a primitive, a reference to a node, or null.
struct Slot {
    Primitive primitive = Primitive::None;
    uint64_t bits = 0;
    int32_t nodeId = 0;

    bool isNull() const { return primitive == Primitive::None && nodeId == 0; }
};

struct ClassInfo {
    struct Member {
        std::string name;
        Type type;
    };

    std::string name;
    std::vector<Member> members;
};

/// A string, an instance of a class or an array.
struct Node {
    enum class Kind : uint8_t { String, Instance, Array };

    Kind kind = Kind::String;
    std::string text{};
    size_t classIndex = 0;  ///< Of an instance, into `Graph::classes`.
    Type elementType{};     ///< Of an array.
    std::vector<Slot> slots{};
};

/// Everything in one stream. An instance of a value type has a negative id and is written in place of its one use.
struct Graph {
    int32_t rootId = 0;
    std::map<int32_t, Node> nodes;
    std::vector<ClassInfo> classes;
};

// What a stream may ask of its reader. The save uses about 6,000 values and nests 3 deep.
constexpr size_t MaxValues = 200'000;
constexpr size_t MaxDepth = 32;

/// Reads up to the end record and ignores what follows. Nothing when the stream is damaged or exceeds the limits;
/// in a graph that is returned, every reference leads to a node.
std::optional<Graph> read(ByteView stream);

Bytes write(const Graph& graph, std::string_view libraryName);

}  // namespace tide::nrbf
