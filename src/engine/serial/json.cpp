/*
 * Turns JSON text into a Value and back. Reading works from the parser's events: each one adds to
 * the innermost container still open, so no second tree is built on the way. Writing does build a
 * library tree first and then prints it. The order of keys is kept both ways, and a parse that
 * fails leaves its message in the builder for parseJson to hand on.
 */
#include "engine/serial/json.h"

#include <nlohmann/json.hpp>

namespace tide {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value straight from the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Value root;
    std::string error;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(int64_t value) override { return add(value); }
    bool number_unsigned(uint64_t value) override {
        // Above INT64_MAX the number becomes a double and may lose its last digits:
        // 18446744073709551615 turns into 18446744073709551616.
        return value > INT64_MAX ? add(static_cast<double>(value)) : add(value);
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Value::Members()); }
    bool start_array(size_t) override { return open(Value::Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception& failure) override {
        error = failure.what();
        error.erase(0, error.find("] ") + 2);
        return false;
    }

private:
    static constexpr size_t MaxDepth = 200;

    // Uses up the pending key when the parent is an object. A repeated key is appended again, not
    // merged.
    Value& place(Value value) {
        if (_open.empty())
            return root = std::move(value);
        Value& parent = *_open.back();
        return parent.isArray() ? parent.push(std::move(value))
                                : parent.editMembers().emplace_back(std::move(_key), std::move(value)).second;
    }
    bool add(Value value) {
        place(std::move(value));
        return true;
    }
    bool open(Value container) {
        // The pointer stays good because only the innermost container grows: its parents take
        // nothing new until it is closed. The 201st open container sets the error, and answering
        // false stops the parser.
        _open.push_back(&place(std::move(container)));
        if (_open.size() > MaxDepth)
            error = "nested too deeply";
        return error.empty();
    }
    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Value*> _open;
    std::string _key;
};

Json toJson(const Value& value) {
    if (value.isArray()) {
        Json array = Json::array();
        for (const Value& item : value.items())
            array.push_back(toJson(item));
        return array;
    }
    if (value.isObject()) {
        Json object = Json::object();
        // A key that occurs twice keeps its first position and takes its last value.
        for (const auto& [key, member] : value.members())
            object[key] = toJson(member);
        return object;
    }
    if (value.isNumber())
        return value.isInteger() ? Json(value.asInteger()) : Json(value.asDouble());
    if (value.isString())
        return value.asString();
    return value.isBool() ? Json(value.asBool()) : Json();
}

}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error) {
    Builder builder;
    // The two flags refuse anything after the document and let comments pass.
    if (Json::sax_parse(text, &builder, Json::input_format_t::json, true, true))
        return std::move(builder.root);
    if (error)
        *error = builder.error;
    return std::nullopt;
}

std::string writeJson(const Value& value, int indent) {
    // Invalid UTF-8 is replaced in the output, where the library's default would throw.
    return toJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tide
