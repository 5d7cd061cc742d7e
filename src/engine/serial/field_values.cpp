/*
 * Carries values from JSON into fields in memory and back, guided by a FieldType that describes
 * each field. Reading branches on the kind of field and calls itself for whatever lies inside
 * records, lists, maps and optionals, while a shared path records where it is. An error is added
 * to a list with that path and reading goes on, so one pass finds as many mistakes as it can;
 * reportErrors() then hands them over.
 */
#include "engine/serial/field_values.h"

#include <cstring>

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

// A single number stands for all parts, so 2 fills a field of three as 2, 2, 2. The count must not
// exceed the 4 that the buffer holds.
bool readFloats(const Value& value, void* field, size_t count) {
    float parts[4];
    if (!value.isNumber() && value.items().size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const Value& part = value.isNumber() ? value : value[i];
        if (!part.isNumber())
            return false;
        parts[i] = part.asFloat();
    }
    // Copied only when every part was a number, so a bad value leaves the field as it was.
    std::memcpy(field, parts, count * sizeof(float));
    return true;
}

Value writeFloats(const void* field, size_t count) {
    float parts[4];
    std::memcpy(parts, field, count * sizeof(float));
    return Value::Array(parts, parts + count);
}

// A list is empty when it has no entries and also when any one entry is an empty reference, at any
// depth. Kinds other than references and lists never count as empty.
bool isEmptyReference(void* field, const FieldType& type) {
    if (type.kind == FieldKind::Reference)
        return !type.getTarget(field);
    if (type.kind != FieldKind::List)
        return false;
    for (size_t i = 0; i < type.count(field); ++i) {
        if (isEmptyReference(type.at(field, i), type.element()))
            return true;
    }
    return type.count(field) == 0;
}

}  // namespace

// The answer tells whether this reader has met no error at all so far, not just in this value. A
// simple field of the wrong type keeps what it held.
bool FieldReader::read(const Value& value, void* field, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (expect(value.isBool(), "true or false", value))
                *static_cast<bool*>(field) = value.asBool();
            break;
        case FieldKind::Integer: readInteger(value, field, type); break;
        case FieldKind::Float:
            if (expect(value.isNumber(), "a number", value))
                *static_cast<float*>(field) = value.asFloat();
            break;
        case FieldKind::Double:
            if (expect(value.isNumber(), "a number", value))
                *static_cast<double*>(field) = value.asDouble();
            break;
        case FieldKind::String:
            if (expect(value.isString(), "a text", value))
                *static_cast<std::string*>(field) = value.asString();
            break;
        case FieldKind::Floats: {
            const size_t count = type.size / sizeof(float);
            expect(readFloats(value, field, count), fmt::format("{} numbers", count), value);
            break;
        }
        case FieldKind::Color:
            // A text is tried first, then a list of four numbers. The test for a list keeps out a
            // lone number, which readFloats() would spread over all four parts.
            if (const auto color = Color::parse(value.asString()))
                *static_cast<Color*>(field) = *color;
            else
                expect(value.isArray() && readFloats(value, field, 4), "a colour", value);
            break;
        case FieldKind::Rotation:
            // JSON has angles where the field holds a quaternion; toValue() turns them back.
            if (Vec3 angles; expect(readFloats(value, &angles, 3), "three angles", value))
                *static_cast<Quat*>(field) = fromEuler(angles);
            break;
        case FieldKind::Record: readFields(value, Fields::of(field, type)); break;
        case FieldKind::Custom:
            if (!type.parse(field, value))
                expect(false, "a " + typeName(*type.info), value);
            break;
        case FieldKind::List: readList(value, field, type); break;
        case FieldKind::Optional:
            // Null empties the field; anything else needs a place to be read into first.
            type.resize(field, value.isNull() ? 0 : 1);
            if (!value.isNull())
                read(value, type.at(field, 0), type.element());
            break;
        case FieldKind::Map:
            expect(value.isObject(), "an object", value);
            // The new entries replace the old ones rather than join them, unlike a record, where
            // fields that are not named keep their values.
            type.resize(field, 0);
            for (const auto& [key, member] : value.members())
                readAt("." + key, member, type.insert(field, key), type.element());
            break;
        case FieldKind::Reference: readReference(value, field, type); break;
    }
    return _errors.empty();
}

bool FieldReader::readObject(const Value& value, Object& object, std::string_view ignoredKey) {
    readFields(value, Fields::of(object), ignoredKey);
    // Called even after errors, since some of the fields may have changed.
    object.onFieldsChanged();
    return _errors.empty();
}

bool FieldReader::readFields(const Value& value, const Fields& fields, std::string_view ignoredKey) {
    if (!expect(value.isObject(), "an object", value))
        return false;
    // Remembered because the list may already hold errors from elsewhere, and only those of this
    // object's members matter below.
    const size_t earlierErrors = _errors.size();
    for (const auto& [key, member] : value.members()) {
        if (key == ignoredKey)
            continue;
        if (const Field* field = fields.find(key))
            readAt("." + key, member, field->address, *field->type);
        else if (!allowsUnknownKeys)
            fail(fmt::format("unknown field \"{}\"", key));
    }
    // If a member failed, the check for required references is left out: a name that was not found
    // would otherwise be reported a second time as an empty reference. The check covers fields
    // that the value doesn't mention, so one that was already set passes.
    const bool isSound = _errors.size() == earlierErrors;
    for (const Field& field : fields.all()) {
        if (isSound && field.isRequired && isEmptyReference(field.address, *field.type))
            fail(fmt::format("the required reference \"{}\" is empty", field.name));
    }
    return _errors.empty();
}

void FieldReader::readInteger(const Value& value, void* field, const FieldType& type) {
    // A text that is a number, such as "12", is taken as that number; names are asked only when it
    // is not.
    std::optional<int64_t> number = parseInteger(value.asString());
    // A number with a point is accepted if nothing is lost: 3.0 is read as 3, and 3.5 is refused.
    if (value.isInteger() || (value.isNumber() && static_cast<double>(value.asInteger()) == value.asDouble()))
        number = value.asInteger();
    else if (!number && type.names)
        number = type.names().valueOf(value.asString());
    // A number that the field's type won't take gets the same message as one that can't be read.
    if (!number || !type.setInteger(field, *number))
        expect(false, type.names ? "a member of " + typeName(*type.info) : "a whole " + typeName(*type.info), value);
}

void FieldReader::readList(const Value& value, void* field, const FieldType& type) {
    if (!expect(value.isArray(), "a list", value))
        return;
    // A list that can't take this size is left unread, and its own count is the number the message
    // asks for.
    if (!type.resize(field, value.items().size()))
        return fail(fmt::format("expected {} entries, found {}", type.count(field), value.items().size()));
    for (size_t i = 0; i < value.items().size(); ++i)
        readAt(fmt::format("[{}]", i), value[i], type.at(field, i), type.element());
}

void FieldReader::readReference(const Value& value, void* field, const FieldType& type) {
    if (value.isNull()) {
        type.setTarget(field, nullptr);
    } else if (value.isObject() && type.makeAsset) {
        // The asset is written out in place instead of named. Its errors join this reader's list,
        // under the path of the reference.
        Object* asset = type.makeAsset();
        readObject(value, *asset);
        type.setTarget(field, asset);
    } else if (expect(value.isString(), "a path", value)) {
        const std::string& name = value.asString();
        if (type.loadAsset)
            type.setTarget(field, type.loadAsset(name));
        // Loading gives no answer of its own, so the field is looked at afterwards: no target
        // means failure. Other names go to the resolver, and without one they all fail.
        if (type.loadAsset ? !type.getTarget(field) : !resolveReference || !resolveReference(field, type, name))
            fail(fmt::format("there is no {} \"{}\"", typeName(*type.info), name));
    }
}

// Lengthens the path for the time of one read and cuts it back afterwards. Inside a list, ".items"
// grows to ".items[2]" and then ".items[2].color", and each return restores the shorter form for
// the next sibling.
void FieldReader::readAt(std::string_view step, const Value& value, void* field, const FieldType& type) {
    const size_t length = _path.size();
    _path += step;
    read(value, field, type);
    _path.resize(length);
}

// Hands the test back so that it can serve as a condition. The value found is written out only on
// failure and cut to 60 characters.
bool FieldReader::expect(bool isRight, std::string_view expected, const Value& found) {
    if (!isRight)
        fail(fmt::format("expected {}, found {:.60}", expected, writeJson(found)));
    return isRight;
}

void FieldReader::fail(std::string_view what) {
    // Each member's step begins with a dot, so the first is dropped: ".items[2]" is shown as
    // "items[2]". At the top there is no path, and the message follows the place directly.
    const std::string_view path = std::string_view(_path).substr(_path.starts_with('.') ? 1 : 0);
    _errors.push_back(fmt::format("{}: {}{}{}", _place, path, path.empty() ? "" : ": ", what));
}

// The list is not emptied, so a second call would record the same errors again.
void FieldReader::reportErrors() const {
    for (const std::string& error : _errors)
        Problems::record(error);
}

Value toValue(void* field, const FieldType& type) {
    Value value;
    switch (type.kind) {
        case FieldKind::Bool: return *static_cast<bool*>(field);
        case FieldKind::Integer: return type.getInteger(field);
        case FieldKind::Float: return *static_cast<float*>(field);
        case FieldKind::Double: return *static_cast<double*>(field);
        case FieldKind::String: return *static_cast<std::string*>(field);
        case FieldKind::Floats:
        // A colour is written as a list of numbers, even if it was read from a text.
        case FieldKind::Color: return writeFloats(field, type.size / sizeof(float));
        case FieldKind::Rotation: return toValue(toEuler(*static_cast<Quat*>(field)));
        case FieldKind::Optional: return type.count(field) ? toValue(type.at(field, 0), type.element()) : Value();
        case FieldKind::Record: {
            const Fields fields = Fields::of(field, type);
            value.editMembers();
            for (const Field& member : fields.all())
                value.set(member.name, toValue(member.address, *member.type));
            break;
        }
        case FieldKind::List:
            value.editItems();
            for (size_t i = 0; i < type.count(field); ++i)
                value.push(toValue(type.at(field, i), type.element()));
            break;
        case FieldKind::Map:
            value.editMembers();
            for (size_t i = 0; i < type.count(field); ++i)
                value.set(type.keyAt(field, i), toValue(type.at(field, i), type.element()));
            break;
        // Neither is written out: both give the same default Value as an empty optional.
        case FieldKind::Custom:
        case FieldKind::Reference: break;
    }
    return value;
}

}  // namespace tide
