/*
 * Decodes a binary record stream into a graph of nodes keyed by id, whose slots hold either
 * primitive bits or the id of another node. readGraph checks the header and hands each top-level
 * record to readNode, which reads the node's description and then its contents through readSlots;
 * a record nested in a slot leads back into readNode. The methods share the unread bytes, a fault
 * flag and a budget of values, and must be called in the order of the stream's fields. References
 * may point forward, so they are checked after the end record.
 */
#include "engine/serial/record_graph.h"

#include <algorithm>
#include <bit>

namespace tide::nrbf {
namespace {

/// Walks a stream once. After the first fault every read gives zero, so callers only test where they loop.
class Reader {
public:
    explicit Reader(ByteView stream) : _rest(stream) {}

    std::optional<Graph> readGraph();

private:
    // Faults stick: a condition that holds cannot raise the flag again, so the answer also covers
    // what was read before.
    bool require(bool condition);
    bool spend(size_t values);

    ByteView take(size_t size);
    uint64_t readBits(size_t size);
    int32_t readInt() { return static_cast<int32_t>(readBits(4)); }
    size_t readCount();
    template <class Enum>
    Enum readTag() {
        return static_cast<Enum>(readBits(1));
    }
    std::string readText();
    Slot readPrimitive(Primitive primitive);
    void readTypeDetails(Type& type);

    RecordType readRecordType();
    int32_t readNode(RecordType record, size_t depth);
    size_t readClassInfo(bool hasLibrary);
    size_t readArrayShape(Type& elementType);
    template <class TypeAt>
    std::vector<Slot> readSlots(size_t count, size_t depth, TypeAt primitiveAt);
    bool referencesResolve() const;

    ByteView _rest;
    bool _ok = true;
    // Shared by the members, slots and nodes of the whole stream; nothing is given back when a
    // nested read ends.
    size_t _budget = MaxValues;
    Graph _graph;
    // From the id of a record that spelled out a class to the index of that class in the graph.
    std::map<int32_t, size_t> _classOfRecord;
};

bool Reader::require(bool condition) {
    _ok = _ok && condition;
    return _ok;
}

/// A null run fills any number of slots from five bytes, so the stream's size alone bounds nothing.
bool Reader::spend(size_t values) {
    if (require(values <= _budget))
        _budget -= values;
    return _ok;
}

ByteView Reader::take(size_t size) {
    // After a fault this fails whatever the size, which is how later reads come to give zero.
    if (!require(size <= _rest.size()))
        return {};
    const auto taken = _rest.first(size);
    _rest = _rest.subspan(size);
    return taken;
}

uint64_t Reader::readBits(size_t size) {
    uint64_t bits = 0;
    int shift = 0;
    for (const uint8_t byte : take(size)) {
        // The low byte comes first whatever the machine's own order: 2C 01 gives 0x2C + 0x100 =
        // 300.
        bits |= uint64_t{byte} << shift;
        shift += 8;
    }
    return bits;
}

size_t Reader::readCount() {
    const int32_t count = readInt();
    // The sign is tested before the cast, which would turn -1 into a huge count.
    return require(count >= 0 && static_cast<size_t>(count) <= MaxValues) ? static_cast<size_t>(count) : 0;
}

/// The length comes seven bits a byte, lowest first, in at most five bytes.
std::string Reader::readText() {
    size_t length = 0;
    // The shifts run 0, 7, 14, 21, 28, so a sixth byte is a fault. AC 02 gives 0x2C + (2 << 7) =
    // 300.
    for (int shift = 0; require(shift <= 28); shift += 7) {
        const uint64_t byte = readBits(1);
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    const auto bytes = take(length);
    return {bytes.begin(), bytes.end()};
}

/// Characters and decimals are only stepped over: no described field has those types.
Slot Reader::readPrimitive(Primitive primitive) {
    Slot slot{.primitive = primitive};
    if (primitive == Primitive::Decimal) {
        readText();
    } else if (primitive == Primitive::Char) {
        // The leading ones of a UTF-8 lead byte give the character's length: 0xE3 has three, so
        // two more bytes follow. An ASCII byte has none, hence the max.
        const int utf8Length = std::countl_one(static_cast<uint8_t>(readBits(1)));
        take(static_cast<size_t>(std::max(utf8Length - 1, 0)));
    } else if (require(sizeOf(primitive) != 0)) {
        slot.bits = readBits(sizeOf(primitive));
    }
    return slot;
}

void Reader::readTypeDetails(Type& type) {
    using enum Type::Kind;
    require(type.kind <= PrimitiveArray);
    if (type.kind == Primitive || type.kind == PrimitiveArray) {
        type.primitive = readTag<nrbf::Primitive>();
        require(type.primitive != nrbf::Primitive::None);
    }
    if (type.kind == SystemClass || type.kind == Class)
        type.className = readText();
    if (type.kind == Class)
        readInt();  // The library, which plays no part in matching classes.
}

/// A library record may stand before any other.
RecordType Reader::readRecordType() {
    auto record = readTag<RecordType>();
    while (record == RecordType::Library) {
        readInt();
        readText();
        record = readTag<RecordType>();
    }
    return record;
}

size_t Reader::readClassInfo(bool hasLibrary) {
    ClassInfo info;
    info.name = readText();
    const size_t count = readCount();
    // A member's name takes at least its length byte, so a count above the remaining bytes is
    // refused before anything is allocated.
    if (require(count <= _rest.size()) && spend(count))
        info.members.resize(count);
    for (auto& member : info.members)
        member.name = readText();
    // The stream holds all names, then all kinds, then all details, so these loops cannot be
    // merged.
    for (auto& member : info.members)
        member.type.kind = readTag<Type::Kind>();
    for (auto& member : info.members)
        readTypeDetails(member.type);
    if (hasLibrary)
        readInt();
    _graph.classes.push_back(std::move(info));
    return _graph.classes.size() - 1;
}

/// Answers the number of elements. An array of several dimensions reads as one long row.
size_t Reader::readArrayShape(Type& elementType) {
    const auto shape = readTag<ArrayShape>();
    const size_t rank = readCount();
    require(shape <= ArrayShape::RectangularOffset && rank >= 1);
    size_t count = 1;
    // The product is tested before each further factor. What the last factor adds is left to
    // readSlots, which charges the count to the budget.
    for (size_t i = 0; i < rank && require(count <= MaxValues); ++i)
        count *= readCount();
    if (shape >= ArrayShape::SingleOffset)
        take(rank * sizeof(int32_t));
    elementType.kind = readTag<Type::Kind>();
    readTypeDetails(elementType);
    return count;
}

// None means that the slot's content starts with a record tag of its own.
Primitive inlinePrimitive(const Type& type) {
    return type.kind == Type::Kind::Primitive ? type.primitive : Primitive::None;
}

/// `primitiveAt(i)` names the primitive that slot i holds bare, without a record around it.
template <class TypeAt>
std::vector<Slot> Reader::readSlots(size_t count, size_t depth, TypeAt primitiveAt) {
    // Charged before the vector is made, so a false count allocates nothing.
    if (!spend(count))
        return {};
    std::vector<Slot> slots(count);
    for (size_t i = 0; i < count && _ok; ++i) {
        if (const Primitive primitive = primitiveAt(i); primitive != Primitive::None) {
            slots[i] = readPrimitive(primitive);
            continue;
        }
        switch (const RecordType record = readRecordType()) {
            case RecordType::Null: break;
            case RecordType::ShortNullRun:
            case RecordType::NullRun: {
                const size_t run = record == RecordType::NullRun ? readCount() : readBits(1);
                if (require(run >= 1 && run <= count - i))
                    i += run - 1;
                break;
            }
            case RecordType::TypedPrimitive: slots[i] = readPrimitive(readTag<Primitive>()); break;
            case RecordType::Reference:
                slots[i].nodeId = readInt();
                // Zero stands for no node. Whether any other id exists is settled in
                // referencesResolve, as its record may still follow.
                require(slots[i].nodeId != 0);
                break;
            default: slots[i].nodeId = readNode(record, depth + 1);
        }
    }
    return slots;
}

int32_t Reader::readNode(RecordType record, size_t depth) {
    const int32_t id = readInt();
    // The depth limit protects the call stack, since readNode and readSlots call each other. The
    // charge of one makes nodes without slots count as well.
    if (!require(id != 0 && depth <= MaxDepth) || !spend(1))
        return 0;

    Node node{.kind = Node::Kind::Array};
    size_t length = 0;
    switch (record) {
        case RecordType::String:
            node.kind = Node::Kind::String;
            node.text = readText();
            break;
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
            node.kind = Node::Kind::Instance;
            node.classIndex = readClassInfo(record == RecordType::ClassWithMembersAndTypes);
            // Entered before the members are read, so an object nested in them can already take
            // its class from this record.
            _classOfRecord[id] = node.classIndex;
            break;
        case RecordType::ClassWithId: {
            const auto earlier = _classOfRecord.find(readInt());
            if (!require(earlier != _classOfRecord.end()))
                return 0;
            node.kind = Node::Kind::Instance;
            node.classIndex = earlier->second;
            break;
        }
        case RecordType::Array: length = readArrayShape(node.elementType); break;
        case RecordType::PrimitiveArray:
            length = readCount();
            node.elementType.kind = Type::Kind::Primitive;
            readTypeDetails(node.elementType);
            break;
        case RecordType::ObjectArray:
        case RecordType::StringArray:
            length = readCount();
            node.elementType.kind = record == RecordType::StringArray ? Type::Kind::String : Type::Kind::Object;
            break;
        default: require(false);
    }

    if (node.kind == Node::Kind::Instance) {
        // Looked up afresh for each member: reading one may add classes and move this one.
        const auto memberAt = [&](size_t i) {
            return inlinePrimitive(_graph.classes[node.classIndex].members[i].type);
        };
        node.slots = readSlots(_graph.classes[node.classIndex].members.size(), depth, memberAt);
    } else {
        // A string comes here with length zero and gets no slots.
        node.slots = readSlots(length, depth, [&](size_t) { return inlinePrimitive(node.elementType); });
    }
    // Nested nodes are already stored by now. A second record with the same id is a fault.
    require(_graph.nodes.emplace(id, std::move(node)).second);
    return id;
}

bool Reader::referencesResolve() const {
    for (const auto& [id, node] : _graph.nodes) {
        for (const Slot& slot : node.slots) {
            if (slot.nodeId != 0 && !_graph.nodes.contains(slot.nodeId))
                return false;
        }
    }
    return _graph.nodes.contains(_graph.rootId);
}

std::optional<Graph> Reader::readGraph() {
    // Read without readRecordType, because not even a library may stand before the header.
    require(readTag<RecordType>() == RecordType::Header);
    _graph.rootId = readInt();
    readInt();                // The id of the remoting headers, which a stored graph does not have.
    require(readInt() == 1);  // Version 1.0.
    require(readInt() == 0);

    // A stream that stops short of its end record faults on the next tag, which ends the loop.
    for (auto record = readRecordType(); _ok && record != RecordType::End; record = readRecordType())
        readNode(record, 0);

    if (!_ok || !referencesResolve())
        return std::nullopt;
    return std::move(_graph);
}

}  // namespace

// Zero stands for types without a fixed width here; readPrimitive treats it as a fault, after
// dealing with Decimal and Char.
size_t sizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: return 0;
    }
}

std::optional<Graph> read(ByteView stream) {
    return Reader(stream).readGraph();
}

}  // namespace tide::nrbf
