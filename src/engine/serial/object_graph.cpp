/*
 * Turns described objects into an nrbf::Graph and fills them from one; the records themselves are
 * left to nrbf::write and nrbf::read. Writing walks the fields, gives each string, list and
 * instance a node, and goes on past an unlisted type, so that the graph is refused only at the
 * end. Reading walks the target's fields rather than the stream, looks each one up by its stored
 * name and stops at the first mismatch. Both directions share the StoredClass entries and the
 * table of primitives, so a change to either also changes how existing streams are read.
 */
#include "engine/serial/object_graph.h"

#include <algorithm>
#include <cstring>

#include "engine/core/date_time.h"
#include "engine/core/problems.h"
#include "engine/serial/record_graph.h"

namespace tide {
namespace {

using nrbf::Node;
using nrbf::Primitive;
using nrbf::Slot;
using StoredClass = ObjectGraphFormat::StoredClass;
using TypeKind = nrbf::Type::Kind;

/// An enumeration is stored as a value type with this one member.
constexpr std::string_view EnumMember = "value__";

// Links a stream's primitive to the fields it suits. A row is looked up either by its primitive or
// by kind, sign and size together.
struct PrimitiveInfo {
    Primitive primitive;
    FieldKind kind;
    bool isSigned;
    std::string_view className;
};

// Order matters: Int64, DateTime and TimeSpan are all signed integers of 8 bytes and the first
// match wins, so a plain 64-bit field must meet Int64 first. Char and Decimal have no row, which
// makes bindPrimitive refuse them.
constexpr PrimitiveInfo Primitives[] = {
    {Primitive::Boolean, FieldKind::Bool, false, "System.Boolean"},
    {Primitive::Byte, FieldKind::Integer, false, "System.Byte"},
    {Primitive::SByte, FieldKind::Integer, true, "System.SByte"},
    {Primitive::UInt16, FieldKind::Integer, false, "System.UInt16"},
    {Primitive::Int16, FieldKind::Integer, true, "System.Int16"},
    {Primitive::UInt32, FieldKind::Integer, false, "System.UInt32"},
    {Primitive::Int32, FieldKind::Integer, true, "System.Int32"},
    {Primitive::UInt64, FieldKind::Integer, false, "System.UInt64"},
    {Primitive::Int64, FieldKind::Integer, true, "System.Int64"},
    {Primitive::Single, FieldKind::Float, true, "System.Single"},
    {Primitive::Double, FieldKind::Double, true, "System.Double"},
    {Primitive::DateTime, FieldKind::Integer, true, "System.DateTime"},
    {Primitive::TimeSpan, FieldKind::Integer, true, "System.TimeSpan"},
};

const PrimitiveInfo* infoOf(Primitive primitive) {
    const auto* found = std::ranges::find(Primitives, primitive, &PrimitiveInfo::primitive);
    return found == std::end(Primitives) ? nullptr : found;
}

// Times are told by their C++ type before the table could take them for Int64. A signed integer of
// 4 bytes gives Int32; a string, record, list or optional gives None.
Primitive primitiveOf(const FieldType& type) {
    if (*type.info == typeid(DateTime))
        return Primitive::DateTime;
    if (*type.info == typeid(TimeSpan))
        return Primitive::TimeSpan;
    for (const PrimitiveInfo& info : Primitives) {
        if (info.kind == type.kind && info.isSigned == type.isSigned && nrbf::sizeOf(info.primitive) == type.size)
            return info.primitive;
    }
    return Primitive::None;
}

/// Turns described objects into nodes.
class GraphBuilder {
public:
    explicit GraphBuilder(const ObjectGraphFormat& format) : _format(format) {}

    // The walk runs to its end even after a failure, so one call can report several unlisted
    // types. `_ok` means something only once addInstance has returned.
    std::optional<nrbf::Graph> build(const std::type_info& rootType, const Fields& root) {
        _graph.rootId = addInstance(rootType, root).nodeId;
        return _ok ? std::optional(std::move(_graph)) : std::nullopt;
    }

private:
    const StoredClass* require(const std::type_info& type);
    nrbf::Type declaredType(const FieldType& type);
    nrbf::Type arrayOf(const nrbf::Type& element);
    size_t addClass(nrbf::ClassInfo info);

    Slot add(int32_t id, Node node);
    Slot addValue(void* field, const FieldType& type);
    Slot addEnumeration(std::string_view className, const Field& field);
    Slot addInstance(const std::type_info& type, const Fields& fields);

    const ObjectGraphFormat& _format;
    nrbf::Graph _graph;
    // Ids start at 1 because 0 means null in a Slot. Value types and enumerations negate theirs,
    // and as all draw on this one counter, no two nodes share a number.
    int32_t _lastId = 0;
    bool _ok = true;
};

const StoredClass* GraphBuilder::require(const std::type_info& type) {
    const StoredClass* stored = _format.find(type);
    if (!stored) {
        Problems::report("the object graph has no stored form for the type {}", type.name());
        _ok = false;
    }
    return stored;
}

// Looks at the type and not at the value: even an empty list or an unset optional fails the write
// when it leads to an unlisted class.
nrbf::Type GraphBuilder::declaredType(const FieldType& type) {
    if (const Primitive primitive = primitiveOf(type); primitive != Primitive::None)
        return {TypeKind::Primitive, primitive};
    if (type.kind == FieldKind::String)
        return {TypeKind::String};
    if (type.kind == FieldKind::List)
        return arrayOf(declaredType(type.element()));
    // A primitive cannot be null, so an optional one has no stored form.
    if (type.kind == FieldKind::Optional && primitiveOf(type.element()) == Primitive::None)
        return declaredType(type.element());
    const StoredClass* stored = require(*type.info);
    return {TypeKind::Class, Primitive::None, stored ? stored->name : ""};
}

// A list of 32-bit integers is a PrimitiveArray. A list of such lists has no kind of its own and
// becomes the system class "System.Int32[][]"; a further level just appends "[]". infoOf finds a
// row here because declaredType takes its primitives from the same table.
nrbf::Type GraphBuilder::arrayOf(const nrbf::Type& element) {
    switch (element.kind) {
        case TypeKind::Primitive: return {TypeKind::PrimitiveArray, element.primitive};
        case TypeKind::String: return {TypeKind::StringArray};
        case TypeKind::PrimitiveArray:
            return {TypeKind::SystemClass, Primitive::None, std::string(infoOf(element.primitive)->className) + "[][]"};
        case TypeKind::StringArray: return {TypeKind::SystemClass, Primitive::None, "System.String[][]"};
        default: return {element.kind, Primitive::None, element.className + "[]"};
    }
}

// Classes are shared by name, and the first description stands for later ones. Slots are paired
// with members by position, so whatever is stored under one name needs the same members in the
// same order.
size_t GraphBuilder::addClass(nrbf::ClassInfo info) {
    auto& classes = _graph.classes;
    const auto index =
        static_cast<size_t>(std::ranges::find(classes, info.name, &nrbf::ClassInfo::name) - classes.begin());
    if (index == classes.size())
        classes.push_back(std::move(info));
    return index;
}

Slot GraphBuilder::add(int32_t id, Node node) {
    _graph.nodes.emplace(id, std::move(node));
    return {.nodeId = id};
}

// Gives what the parent keeps in its slot: the bits of a primitive, the id of a new node, or null
// for an unset optional. Nodes are not shared, so two equal strings make two nodes.
Slot GraphBuilder::addValue(void* field, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::String:
            return add(++_lastId, {.kind = Node::Kind::String, .text = *static_cast<const std::string*>(field)});
        case FieldKind::Record: return addInstance(*type.info, Fields::of(field, type));
        case FieldKind::Optional: return type.count(field) == 0 ? Slot() : addValue(type.at(field, 0), type.element());
        case FieldKind::List: {
            // Taken before the elements take theirs. A root that holds a string and then a list of
            // two strings gets id 1, the string 2, the list 3 and its elements 4 and 5.
            const int32_t id = ++_lastId;
            Node array{.kind = Node::Kind::Array, .elementType = declaredType(type.element())};
            for (size_t i = 0; i < type.count(field); ++i)
                array.slots.push_back(addValue(type.at(field, i), type.element()));
            return add(id, std::move(array));
        }
        default: {
            Slot slot{.primitive = primitiveOf(type)};
            // On a little-endian machine the value fills the low bytes and the rest stay zero: an
            // int16_t of -2 becomes 0xFFFE, and bindPrimitive restores the sign.
            std::memcpy(&slot.bits, field, nrbf::sizeOf(slot.primitive));
            return slot;
        }
    }
}

// Wraps the number in an instance whose only member is `value__`. Its id is negative, as the graph
// requires of a value type.
Slot GraphBuilder::addEnumeration(std::string_view className, const Field& field) {
    const size_t classIndex =
        addClass({std::string(className), {{std::string(EnumMember), declaredType(*field.type)}}});
    return add(
        -++_lastId,
        {.kind = Node::Kind::Instance, .classIndex = classIndex, .slots = {addValue(field.address, *field.type)}});
}

Slot GraphBuilder::addInstance(const std::type_info& type, const Fields& fields) {
    const StoredClass* stored = require(type);
    if (!stored)
        return {};

    const int32_t id = ++_lastId;
    nrbf::ClassInfo info{stored->name, {}};
    Node instance{.kind = Node::Kind::Instance};
    for (const Field& field : fields.all()) {
        nrbf::Type memberType = declaredType(*field.type);
        if (const auto named = stored->enumerations.find(field.name); named != stored->enumerations.end()) {
            // The member is declared by the enumeration's class name, since its slot now refers to
            // an instance and no longer holds the bare number.
            memberType = {TypeKind::Class, Primitive::None, std::string(named->second)};
            instance.slots.push_back(addEnumeration(named->second, field));
        } else {
            instance.slots.push_back(addValue(field.address, *field.type));
        }
        // Pushed once for each slot, so that member i describes slot i.
        info.members.push_back({stored->memberName(field.name), std::move(memberType)});
    }
    // The member list is complete only after the loop. Classes met inside the fields have been
    // added by then and come earlier in the graph.
    instance.classIndex = addClass(std::move(info));
    return add(stored->isValueType ? -id : id, std::move(instance));
}

/// Fills described objects from nodes.
class GraphBinder {
public:
    GraphBinder(const ObjectGraphFormat& format, const nrbf::Graph& graph) : _format(format), _graph(graph) {}

    bool bindInstance(const Node& node, const std::type_info& type, const Fields& fields, size_t depth);

private:
    /// Many references may lead to one large node, and each makes a copy of it.
    bool spend(size_t values);

    static void clear(void* field, const FieldType& type);
    static bool bindPrimitive(const Slot& slot, void* field, const FieldType& type);
    bool bindValue(const Slot& slot, void* field, const FieldType& type, size_t depth);
    bool bindList(const Node& array, void* field, const FieldType& type, size_t depth);
    Slot findMember(const Node& instance, const StoredClass& stored, std::string_view field) const;

    const ObjectGraphFormat& _format;
    const nrbf::Graph& _graph;
    size_t _budget = nrbf::MaxValues;
};

// Comparing first keeps the budget from wrapping below zero. If a root with one member holds a
// list of 300 references to one text of 1,000 characters, 199,699 remain after the list, so 199
// copies succeed and the next is refused.
bool GraphBinder::spend(size_t values) {
    if (values > _budget)
        return false;
    _budget -= values;
    return true;
}

// Gives a field the value that stands for null or for a member the stream lacks. Records are
// cleared member by member.
void GraphBinder::clear(void* field, const FieldType& type) {
    if (type.kind == FieldKind::String) {
        static_cast<std::string*>(field)->clear();
    } else if (type.kind == FieldKind::Record) {
        const Fields fields = Fields::of(field, type);
        for (const Field& member : fields.all())
            clear(member.address, *member.type);
    } else if (type.kind == FieldKind::List || type.kind == FieldKind::Optional) {
        type.resize(field, 0);
        // A fixed list keeps its elements despite the resize, so they are cleared in place; for a
        // list that did shrink, the loop has nothing to do.
        for (size_t i = 0; i < type.count(field); ++i)
            clear(type.at(field, i), type.element());
    } else {
        std::memset(field, 0, nrbf::sizeOf(primitiveOf(type)));
    }
}

/// An integer of any width will do if its value fits. Times are brought into the range of a calendar.
bool GraphBinder::bindPrimitive(const Slot& slot, void* field, const FieldType& type) {
    const PrimitiveInfo* stored = infoOf(slot.primitive);
    // Kinds must agree, so an Int32 is refused for a float field and a Single for a double one.
    if (!stored || stored->kind != type.kind)
        return false;

    // Shifting up and back down copies the sign into the unused bits: for an Int16, 0xFFFE is
    // moved by 48 bits each way and becomes -2. Primitives with a row take 1 to 8 bytes, which
    // keeps the shift between 0 and 56.
    const int unusedBits = 64 - 8 * static_cast<int>(nrbf::sizeOf(slot.primitive));
    const auto integer = stored->isSigned ? static_cast<int64_t>(slot.bits << unusedBits) >> unusedBits
                                          : static_cast<int64_t>(slot.bits);
    // The field's own type picks the conversion, not the stored one, so a time may also be read
    // from a plain integer.
    switch (primitiveOf(type)) {
        case Primitive::Boolean: *static_cast<bool*>(field) = slot.bits != 0; return true;
        case Primitive::Single:
        case Primitive::Double: std::memcpy(field, &slot.bits, type.size); return true;
        case Primitive::DateTime: {
            constexpr int64_t TicksMask = (int64_t{1} << 62) - 1;  // The two top bits say whether the time is local.
            *static_cast<DateTime*>(field) = DateTime(integer & TicksMask);
            return true;
        }
        case Primitive::TimeSpan: {
            // The ticks that DateTime makes of the largest integer serve as the limit in both
            // directions.
            const int64_t longest = DateTime(INT64_MAX).ticks();
            static_cast<TimeSpan*>(field)->ticks = std::clamp(integer, -longest, longest);
            return true;
        }
        // Fails when the value does not fit, as with a stored 300 for a field of one unsigned
        // byte.
        default: return type.setInteger(field, integer);
    }
}

// The depth limit also ends a stream whose nodes refer to each other in a circle, because each
// record or list entered adds one.
bool GraphBinder::bindValue(const Slot& slot, void* field, const FieldType& type, size_t depth) {
    if (depth > nrbf::MaxDepth)
        return false;
    // Comes before the optional is handled, so that null leaves it unset instead of giving it an
    // empty value.
    if (slot.isNull()) {
        clear(field, type);
        return true;
    }
    if (type.kind == FieldKind::Optional)
        return type.resize(field, 1) && bindValue(slot, type.at(field, 0), type.element(), depth);
    // Enumeration fields that were stored as bare numbers are taken here; the wrapped form is
    // handled in the switch.
    if (slot.primitive != Primitive::None)
        return bindPrimitive(slot, field, type);

    // nrbf::read has made sure that every reference leads to a node, so the lookup succeeds.
    const Node& node = _graph.nodes.at(slot.nodeId);
    switch (type.kind) {
        case FieldKind::String:
            if (node.kind != Node::Kind::String || !spend(node.text.size()))
                return false;
            *static_cast<std::string*>(field) = node.text;
            return true;
        case FieldKind::Record: return bindInstance(node, *type.info, Fields::of(field, type), depth + 1);
        case FieldKind::List: return bindList(node, field, type, depth + 1);
        case FieldKind::Integer:
            // The kind and the slot count are checked before the class is indexed, as other nodes
            // have no class. The enumeration's name is not compared.
            return node.kind == Node::Kind::Instance && node.slots.size() == 1 &&
                   _graph.classes[node.classIndex].members[0].name == EnumMember &&
                   bindPrimitive(node.slots[0], field, type);
        default: return false;
    }
}

bool GraphBinder::bindList(const Node& array, void* field, const FieldType& type, size_t depth) {
    // The budget is charged before the resize, so a refused array costs no memory.
    if (array.kind != Node::Kind::Array || !spend(array.slots.size()))
        return false;
    type.resize(field, array.slots.size());
    // Counts the field's elements and not the array's. With a fixed list of 4, an array of 6 gives
    // its first 4, while an array of 2 leaves the last 2 to be cleared through null slots.
    for (size_t i = 0; i < type.count(field); ++i) {
        if (!bindValue(i < array.slots.size() ? array.slots[i] : Slot(), type.at(field, i), type.element(), depth))
            return false;
    }
    return true;
}

/// Writers name an inherited field with or without its class, depending on its access, so both are taken.
Slot GraphBinder::findMember(const Node& instance, const StoredClass& stored, std::string_view field) const {
    const auto& members = _graph.classes[instance.classIndex].members;
    // The qualified name is tried first. If neither is found, the null slot returned below makes
    // bindValue clear the field.
    for (const std::string& name : {stored.memberName(field), std::string(field)}) {
        if (const auto found = std::ranges::find(members, name, &nrbf::ClassInfo::Member::name); found != members.end())
            return instance.slots[static_cast<size_t>(found - members.begin())];
    }
    return {};
}

bool GraphBinder::bindInstance(const Node& node, const std::type_info& type, const Fields& fields, size_t depth) {
    const StoredClass* stored = _format.find(type);
    // The stream's class name is only compared with the one listed for the field's type; it never
    // selects a type. The kind must be tested before classIndex is used, and slots that no field
    // reads are charged to the budget too.
    if (!stored || node.kind != Node::Kind::Instance || _graph.classes[node.classIndex].name != stored->name ||
        !spend(node.slots.size()))
        return false;
    // Stops at the first field that fails, which leaves the earlier ones already written.
    return std::ranges::all_of(fields.all(), [&](const Field& field) {
        return bindValue(findMember(node, *stored, field.name), field.address, *field.type, depth);
    });
}

}  // namespace

// With `inherited` mapping "health" to "Actor", the field "health" is stored as "Actor+health".
// Writer and reader both come through here, so the names agree.
std::string StoredClass::memberName(std::string_view field) const {
    const auto base = inherited.find(field);
    return base == inherited.end() ? std::string(field) : fmt::format("{}+{}", base->second, field);
}

// Null for an unlisted type: GraphBuilder reports that as a problem, while GraphBinder just fails.
const StoredClass* ObjectGraphFormat::find(const std::type_info& type) const {
    const auto found = _classes.find(type);
    return found == _classes.end() ? nullptr : &found->second;
}

std::optional<Bytes> ObjectGraphFormat::write(const std::type_info& rootType, const Fields& root) const {
    const auto graph = GraphBuilder(*this).build(rootType, root);
    return graph ? std::optional(nrbf::write(*graph, _libraryName)) : std::nullopt;
}

bool ObjectGraphFormat::read(ByteView stream, const std::type_info& rootType, const Fields& root) const {
    const auto graph = nrbf::read(stream);
    // The root starts at depth 0 and must itself be an instance of a listed class. The graph has
    // to outlive the binder, which keeps a reference to it.
    return graph && GraphBinder(*this, *graph).bindInstance(graph->nodes.at(graph->rootId), rootType, root, 0);
}

}  // namespace tide
