/*
 * Encodes a graph as a binary record stream: a header, one library record, the nodes and an end
 * tag. writeGraph goes through the nodes in the order of their ids and passes over those that
 * stand in place. These are written by writeSlot where a slot names them, through a call back into
 * writeNode. The writer remembers which record first spelled out a class, so that later instances
 * can point to it.
 */
#include "engine/serial/record_graph.h"

#include <algorithm>

namespace tide::nrbf {
namespace {

/// Writes classes and arrays as top-level records that refer to each other; strings and value types stand in place.
class Writer {
public:
    // The library takes a number beyond the largest id of either sign, so it meets no node's id:
    // ids from -7 to 5 give 8. The graph must hold at least one node and outlive the writer.
    explicit Writer(const Graph& graph)
        : _graph(graph), _libraryId(std::max(graph.nodes.rbegin()->first, -graph.nodes.begin()->first) + 1) {}

    Bytes writeGraph(std::string_view libraryName);

private:
    void writeBits(uint64_t bits, size_t size);
    void writeInt(int32_t value) { writeBits(static_cast<uint32_t>(value), 4); }
    void writeCount(size_t count) { writeBits(count, 4); }
    template <class Enum>
    void writeTag(Enum tag) {
        _stream.push_back(static_cast<uint8_t>(tag));
    }
    void writeText(std::string_view text);
    void writeTypeDetails(const Type& type);

    // Such a node reaches the stream only through a slot that names it.
    static bool standsInPlace(int32_t id, const Node& node) { return id < 0 || node.kind == Node::Kind::String; }
    void writeNode(int32_t id, const Node& node);
    void writeClassRecord(int32_t id, size_t classIndex);
    void writeArrayRecord(int32_t id, const Node& array);
    void writeSlot(const Slot& slot);

    const Graph& _graph;
    const int32_t _libraryId;
    Bytes _stream;
    std::map<size_t, int32_t> _recordOfClass;
};

void Writer::writeBits(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i)
        _stream.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void Writer::writeText(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        writeBits(length | 0x80, 1);
    writeBits(length, 1);
    _stream.insert(_stream.end(), text.begin(), text.end());
}

void Writer::writeTypeDetails(const Type& type) {
    using enum Type::Kind;
    if (type.kind == Primitive || type.kind == PrimitiveArray)
        writeTag(type.primitive);
    if (type.kind == SystemClass || type.kind == Class)
        writeText(type.className);
    if (type.kind == Class)
        writeInt(_libraryId);
}

void Writer::writeClassRecord(int32_t id, size_t classIndex) {
    // emplace keeps the id of the first instance. The entry is made before any slot is written, so
    // a value of the same class nested in that instance already takes the short form.
    const auto [first, isFirst] = _recordOfClass.emplace(classIndex, id);
    writeTag(isFirst ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId);
    writeInt(id);
    if (!isFirst) {
        writeInt(first->second);
        return;
    }

    const ClassInfo& info = _graph.classes[classIndex];
    writeText(info.name);
    writeCount(info.members.size());
    // Names, kinds and details go out as three separate runs, the order in which readClassInfo
    // takes them.
    for (const auto& member : info.members)
        writeText(member.name);
    for (const auto& member : info.members)
        writeTag(member.type.kind);
    for (const auto& member : info.members)
        writeTypeDetails(member.type);
    writeInt(_libraryId);
}

void Writer::writeArrayRecord(int32_t id, const Node& array) {
    const Type& element = array.elementType;
    const bool isPrimitive = element.kind == Type::Kind::Primitive;
    if (isPrimitive || element.kind == Type::Kind::String) {
        writeTag(isPrimitive ? RecordType::PrimitiveArray : RecordType::StringArray);
        writeInt(id);
        writeCount(array.slots.size());
    } else {
        // The array kinds stand last in the enumeration. An array of class arrays shows it by its
        // element's name alone, which then ends in brackets.
        const bool holdsArrays = element.kind >= Type::Kind::ObjectArray || element.className.ends_with("[]");
        writeTag(RecordType::Array);
        writeInt(id);
        writeTag(holdsArrays ? ArrayShape::Jagged : ArrayShape::Single);
        writeCount(1);  // The rank.
        writeCount(array.slots.size());
        writeTag(element.kind);
    }
    // Adds the primitive's tag for a primitive array and nothing for a string array.
    writeTypeDetails(element);
}

void Writer::writeNode(int32_t id, const Node& node) {
    switch (node.kind) {
        case Node::Kind::String:
            writeTag(RecordType::String);
            writeInt(id);
            writeText(node.text);
            break;
        case Node::Kind::Instance: writeClassRecord(id, node.classIndex); break;
        case Node::Kind::Array: writeArrayRecord(id, node); break;
    }
    for (const Slot& slot : node.slots)
        writeSlot(slot);
}

void Writer::writeSlot(const Slot& slot) {
    if (slot.isNull()) {
        writeTag(RecordType::Null);
    } else if (slot.primitive != Primitive::None) {
        writeBits(slot.bits, sizeOf(slot.primitive));
    } else if (const Node& node = _graph.nodes.at(slot.nodeId); standsInPlace(slot.nodeId, node)) {
        writeNode(slot.nodeId, node);
    } else {
        // The target has a top-level record of its own, which may come later in the stream, so its
        // id is enough here.
        writeTag(RecordType::Reference);
        writeInt(slot.nodeId);
    }
}

Bytes Writer::writeGraph(std::string_view libraryName) {
    writeTag(RecordType::Header);
    writeInt(_graph.rootId);
    writeInt(-1);  // No remoting headers.
    writeInt(1);   // Version 1.0.
    writeInt(0);

    writeTag(RecordType::Library);
    writeInt(_libraryId);
    writeText(libraryName);

    for (const auto& [id, node] : _graph.nodes) {
        if (!standsInPlace(id, node))
            writeNode(id, node);
    }
    writeTag(RecordType::End);
    return std::move(_stream);
}

}  // namespace

Bytes write(const Graph& graph, std::string_view libraryName) {
    return Writer(graph).writeGraph(libraryName);
}

}  // namespace tide::nrbf
