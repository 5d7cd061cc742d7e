/*
 * Converts a Value to MessagePack bytes and back, each way by walking the tree recursively.
 * Writing streams straight into a buffer, while reading lets the library decode the input first
 * and then copies its objects into a Value. The limits given to the decoder bound sizes and depth
 * before that copy starts, and its exceptions become an empty result with a message.
 */
#include "engine/serial/message_pack.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "engine/serial/json.h"

namespace tide {
namespace {

// Bounds the recursion of toValue as well, since deeper input is refused while it is unpacked.
constexpr size_t MaxDepth = 64;

void pack(msgpack::packer<msgpack::sbuffer>& packer, const Value& value) {
    if (value.isArray()) {
        packer.pack_array(static_cast<uint32_t>(value.items().size()));
        for (const Value& item : value.items())
            pack(packer, item);
    } else if (value.isObject()) {
        // The count goes first and must match the pairs that follow, each a key and then its
        // value.
        packer.pack_map(static_cast<uint32_t>(value.members().size()));
        for (const auto& [key, member] : value.members())
            pack(packer.pack(key), member);
    } else if (value.isString()) {
        packer.pack(value.asString());
    } else if (value.isInteger()) {
        // Tested before isNumber, which holds for integers too, so that 3 is not packed as 3.0.
        packer.pack(value.asInteger());
    } else if (value.isNumber()) {
        packer.pack(value.asDouble());
    } else if (value.isBool()) {
        packer.pack(value.asBool());
    } else {
        packer.pack_nil();
    }
}

Value toValue(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::BOOLEAN: return object.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
            return object.via.u64 <= INT64_MAX ? Value(object.via.u64) : Value(static_cast<double>(object.via.u64));
        case msgpack::type::NEGATIVE_INTEGER: return object.via.i64;
        case msgpack::type::FLOAT32:
        // The library widens a 32-bit float when it decodes, so f64 serves both.
        case msgpack::type::FLOAT64: return object.via.f64;
        case msgpack::type::STR:
        case msgpack::type::BIN: return object.as<std::string>();
        case msgpack::type::ARRAY: {
            Value::Array items;
            for (const msgpack::object& item : std::span(object.via.array.ptr, object.via.array.size))
                items.push_back(toValue(item));
            return items;
        }
        case msgpack::type::MAP: {
            Value::Members members;
            for (const msgpack::object_kv& member : std::span(object.via.map.ptr, object.via.map.size)) {
                const Value key = toValue(member.key);
                // A key that is not a string becomes its JSON text: the integer 1 turns into "1".
                members.emplace_back(key.isString() ? key.asString() : writeJson(key), toValue(member.val));
            }
            return members;
        }
        // Nil and extension types both come out as null.
        default: return {};
    }
}

}  // namespace

Bytes writeMessagePack(const Value& value) {
    msgpack::sbuffer buffer;
    msgpack::packer packer(buffer);
    pack(packer, value);
    return {buffer.data(), buffer.data() + buffer.size()};
}

std::optional<Value> parseMessagePack(ByteView bytes, std::string* error) {
    // Nothing in the input can be longer than the input, whatever a forged length claims.
    const size_t size = bytes.size();
    const msgpack::unpack_limit limit(size, size, size, size, size, MaxDepth);
    try {
        // The handle that owns the decoded objects is a temporary, so the copy has to be complete
        // within this expression.
        return toValue(*msgpack::unpack(asText(bytes).data(), size, nullptr, nullptr, limit));
    } catch (const msgpack::unpack_error& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace tide
