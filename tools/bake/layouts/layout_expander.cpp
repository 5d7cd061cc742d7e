/*
 * Turns a terse layout source into plain objects with its directives worked out. The walk is
 * recursive: each entry is first multiplied into one scope per repetition, then an object settles
 * its parameters, merges the styles it uses in order and lays its own members over them. Scopes
 * are copied on the way down, while a chain of callers lets a style reach back for arguments. Uses
 * must be expanded before an object's own members, because they mark which of those members were
 * arguments. `_place` grows and shrinks with the walk and gives errors their position.
 */
#include "bake/layouts/layout_expander.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "bake/bake.h"
#include "bake/layouts/layout_shorthands.h"
#include "engine/core/strings.h"

namespace tide::bake {

namespace {

// Counts the entries of `_place`: member keys, child names and uses alike. A style that uses
// itself adds at least one each time round, so it reaches this limit before it exhausts the stack.
constexpr size_t deepestNesting = 100;

bool isDirective(std::string_view key) {
    return key == "use" || key == "params" || key == "repeat" || key == "when" || key == "styles";
}

// Empty text, zero, false and null are false. The text "0" is true, but "${n}" with n as the
// number 0 keeps its type and is false.
bool isTrue(const Value& value) {
    return value.isString()   ? !value.asString().empty()
           : value.isNumber() ? value.asDouble() != 0
                              : !value.isNull() && value.asBool(true);
}

// Whole results become integers again, so 3.0 is stored as 3 while 2.5 stays as it is.
Value numberValue(double number) {
    return number == std::floor(number) ? Value(static_cast<int64_t>(number)) : Value(number);
}

/// "7" is a number, but "07" stays as it is written.
Value wordValue(const std::string& word) {
    const std::optional<int64_t> number = parseInteger(word);
    return number && std::to_string(*number) == word ? Value(*number) : Value(word);
}

/// One item, or a list of them.
Value::Array itemsOf(const Value& value) {
    return value.isArray() ? value.items() : value.isNull() ? Value::Array() : Value::Array{value};
}

/// In a list of clips, a bare name that is no path or placeholder stands for `{use: name}`.
Value withStylesSpeltOut(Value clips) {
    // "Fade" becomes {use: Fade}, while "ui/Fade" and "${clip}" stay as they are. This has to
    // happen before the clips are expanded, as that is when `use` is resolved.
    if (clips.isArray()) {
        for (Value& clip : clips.editItems()) {
            if (clip.isString() && clip.asString().find_first_of("/$") == std::string::npos)
                clip = Value::Members{{"use", clip}};
        }
    }
    return clips;
}

// The whole key is tried first, because an earlier merge may have stored a path that found no
// child under that very key. Otherwise "Panel/Title" looks for Title among the children of Panel.
// Null means that some step of the path is missing.
Value* findChild(Value& children, std::string_view path) {
    const size_t slash = path.find('/');
    if (Value* child = children.find(path); child || slash == path.npos)
        return child;
    Value* first = children.find(path.substr(0, slash));
    Value* below = first ? first->find("children") : nullptr;
    return below ? findChild(*below, path.substr(slash + 1)) : nullptr;
}

/// Objects merge member by member; anything else replaces. A child's key may be a path to one further down.
void merge(Value& base, const Value& over, bool areChildren = false) {
    // Lists are replaced whole, not joined. A null replaces as well, which lets an object drop a
    // child or component that a style brought, since `TemplateWriter` leaves nulls out.
    if (!base.isObject() || !over.isObject()) {
        base = over;
        return;
    }
    for (const auto& [key, member] : over.members()) {
        // Only the direct members of `children` are looked up as paths; below them the flag is off
        // until the next `children`. A path that finds nothing is kept as a key.
        if (Value* existing = areChildren ? findChild(base, key) : base.find(key))
            merge(*existing, member, key == "children");
        else
            base.set(key, member);
    }
}

}  // namespace

void LayoutExpander::Scope::set(const std::string& name, const Value& value) {
    values[name] = value;
    // Keeps the texts in step with the values. Booleans read as 1 or 0 in a text. A list or object
    // has no text, and an older one of that name, copied from an enclosing scope, must not linger.
    if (value.isString())
        texts[name] = value.asString();
    else if (value.isNumber() || value.isBool())
        texts[name] = fmt::format("{}", value.asDouble(value.asBool() ? 1 : 0));
    else
        texts.erase(name);
}

std::vector<Value> LayoutExpander::expandFile() {
    const Value& source = readSource(_job.name());
    if (!_job.failed() && !source.isObject() && !source.isArray())
        fail("expected an object, or a list of them");
    return expandList(itemsOf(source), {}, Kind::SceneObject);
}

// Whatever comes through here is plain data: its objects get no shorthands and no special
// treatment of `children`.
Value LayoutExpander::expand(const Value& source, const Scope& scope) {
    if (source.isString())
        return expandText(source.asString(), scope);
    if (source.isArray())
        return expandList(source.items(), scope, Kind::Data);
    return source.isObject() ? expandObject(source, scope, Kind::Data) : source;
}

/// A text that is one placeholder and nothing else keeps the type of its value.
Value LayoutExpander::expandText(const std::string& text, const Scope& scope) {
    // The first closing brace must also be the last character, so "${a}${b}" is filled in as text.
    // Parameters are looked up before the text is tried as an expression, and this is the way a
    // list or an object is passed on whole.
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
        const std::string_view inner = std::string_view(text).substr(2, text.size() - 3);
        if (const auto parameter = scope.values.find(inner); parameter != scope.values.end())
            return parameter->second;
        if (const auto number = evaluate(inner, scope.texts))
            return numberValue(*number);
    }
    return fill(text, scope);
}

Value::Array LayoutExpander::expandList(const Value::Array& sources, const Scope& scope, Kind kind) {
    Value::Array items;
    for (const Value& source : sources) {
        for (const Scope& inner : repetitionsOf(source, scope)) {
            // With an `item`, the entry is only a wrapper and the item may be any value: {repeat:
            // 3, item: "${i}"} gives 0, 1 and 2.
            if (const Value* item = source.find("repeat") ? source.find("item") : nullptr)
                items.push_back(expand(*item, inner));
            else
                items.push_back(source.isObject() ? expandObject(source, inner, kind) : expand(source, inner));
        }
    }
    return items;
}

// The scope is a copy, so the parameters set here reach this object's members and children but not
// its siblings.
Value LayoutExpander::expandObject(const Value& source, Scope scope, Kind kind, Caller* outer) {
    if (const Value* styles = source.find("styles"))
        scope.localStyles = styles;
    for (const auto& [name, fallback] : source["params"].members()) {
        const std::optional<Value> argument = takeArgument(name, outer);
        // In a clip, a figure is one number or a list of them as the style's own is: a scale handed the offset of a
        // move would grow from nothing to sixty times, upside down.
        if (argument && kind == Kind::Data && (fallback.isNumber() || fallback.isArray()) &&
            (argument->isNumber() || argument->isArray()) && fallback.isNumber() != argument->isNumber())
            fail(fmt::format("\"{}\" is {} in this style", name, fallback.isNumber() ? "a number" : "a list"));
        // Defaults are expanded in the scope built so far, so one can refer to a parameter set
        // before it.
        scope.set(name, argument ? *argument : expand(fallback, scope));
    }

    Value result{Value::Members()};
    Caller caller{source, scope, outer};
    // There are two loops because a single name may be a placeholder for a list of styles. A later
    // style overrides an earlier one.
    for (const Value& name : itemsOf(source["use"])) {
        for (const Value& used : itemsOf(expand(name, scope)))
            merge(result, expandUse(used.asString(), kind, caller));
    }

    // A described asset's members are its fields, whatever they are called.
    const bool isSceneObject = kind == Kind::SceneObject && !source.find("type") && !result.find("type");
    Value own{Value::Members()};
    for (const auto& [key, member] : source.members()) {
        // `consumed` was filled by the uses above. Without this test an argument would also turn
        // up as a field of the result.
        if (isDirective(key) || caller.consumed.contains(key))
            continue;
        if (isSceneObject && key == "children") {
            own.set(key, expandChildren(member, scope));
            continue;
        }
        _place.push_back(key);
        const Value expanded = expand(isSceneObject && key == "clips" ? withStylesSpeltOut(member) : member, scope);
        std::string error;
        const std::optional<Value> longhand = isSceneObject ? longhandOf(key, expanded, error) : std::nullopt;
        if (!error.empty())
            fail(error);
        // Merged, not set, because several short keys share a member: `at` gives a position and an
        // empty rect, and `size` then adds its value to that same rect.
        merge(own, longhand ? *longhand : Value::Members{{fill(key, scope), expanded}});
        _place.pop_back();
    }
    merge(result, own);
    return result;
}

Value LayoutExpander::expandChildren(const Value& source, const Scope& scope) {
    if (!source.isObject())
        fail("children are written by name: children: {Title: {...}}");
    Value children{Value::Members()};
    for (const auto& [key, child] : source.members()) {
        for (const Scope& inner : repetitionsOf(child, scope)) {
            // The name is filled in for each repetition, so "Star${i}" with repeat: 3 gives Star0,
            // Star1 and Star2. A fixed name would meet the duplicate error on its second round.
            const std::string name = fill(key, inner);
            _place.push_back(name);
            if (children.find(name))
                fail("there are two children of this name");
            if (!child.isObject() && !child.isNull())
                fail("expected an object");
            // A null child is kept, so that the merge can put it over a child from a style.
            children.set(name, child.isObject() ? expandObject(child, inner, Kind::SceneObject) : Value());
            _place.pop_back();
        }
    }
    return children;
}

Value LayoutExpander::expandUse(const std::string& name, Kind kind, Caller& caller) {
    // A style starts with an empty scope and sees its caller's parameters only as arguments. Local
    // styles come before shared ones, and those before files. Only a local style passes the local
    // styles on, so that they can use each other.
    Scope scope;
    const Value* used = caller.scope.localStyles ? caller.scope.localStyles->find(name) : nullptr;
    if (used)
        scope.localStyles = caller.scope.localStyles;
    else if (const auto style = _styles.find(name); style != _styles.end())
        used = &style->second;
    else if (_job.exists(name + ".json"))
        used = &readSource(name + ".json");

    Value result{Value::Members()};
    if (!used || !used->isObject()) {
        fail(fmt::format("there is no style or layout \"{}\"", name));
    } else if (_place.size() > deepestNesting) {
        // The error also marks the job as failed, and from then on no further use is expanded.
        _job.error(fmt::format("\"{}\" uses itself", name));
    } else if (!_job.failed()) {
        _place.push_back("(" + name + ")");
        result = expandObject(*used, scope, kind, &caller);
        _place.pop_back();
    }
    // The label and name of an included file belong to its own entry, not to the object that
    // includes it.
    if (_sources.contains(name + ".json")) {
        result.erase("label");
        result.erase("name");
    }
    return result;
}

/// An argument may come through several styles. The outermost wins, unless one between has a parameter of that name.
std::optional<Value> LayoutExpander::takeArgument(const std::string& name, Caller* caller) {
    if (!caller)
        return std::nullopt;
    const Value* own = caller->source.find(name);
    // A root's own label in the catalog is not the text label that a style asks for.
    if (own && name == "label" && (own->isArray() || contains(own->asString(), "/")))
        own = nullptr;
    // Marked even when an outer argument wins in the end, since the member was written as an
    // argument either way.
    if (own)
        caller->consumed.insert(name);
    // `at` finds the name because an object's parameters are all set before its caller record is
    // made. That value already takes outer arguments into account, so the search ends here.
    if (caller->source["params"].find(name))
        return own ? expand(*own, caller->scope) : caller->scope.values.at(name);
    // If an object passes time: 5 to a style that itself uses Fade with time: 2, Fade gets 5,
    // unless the style in between declares `time`.
    if (std::optional<Value> outer = takeArgument(name, caller->outer))
        return outer;
    return own ? std::optional(expand(*own, caller->scope)) : std::nullopt;
}

std::vector<LayoutExpander::Scope> LayoutExpander::repetitionsOf(const Value& source, const Scope& scope) {
    std::vector<Scope> scopes = {scope};
    const Value repeat = expand(source["repeat"], scope);
    if (repeat.isArray()) {
        scopes.assign(repeat.items().size(), scope);
        for (size_t row = 0; row < scopes.size(); ++row) {
            scopes[row].set("i", row);
            for (const auto& [name, value] : repeat[row].members())
                scopes[row].set(name, value);
        }
    } else if (repeat.isNumber()) {
        // A negative count gives no repetitions at all.
        scopes.assign(std::max<int64_t>(repeat.asInteger(), 0), scope);
        for (size_t i = 0; i < scopes.size(); ++i)
            scopes[i].set("i", i);
    } else if (!repeat.isNull() && !repeat.isObject()) {
        fail("repeat is a count, a list of rows, or {name: \"0..3\"}");
    }
    for (const auto& [name, range] : repeat.members()) {
        Value::Array values = range.items();
        for (const std::string& word : valuesOfRange(range.asString()))
            values.push_back(wordValue(word));
        // Each name multiplies the scopes so far: {x: [1, 2], y: [5, 6, 7]} gives six, and an
        // empty list leaves none. The old scopes are moved out first, as the loop refills the
        // vector it came from.
        for (const Scope& each : std::exchange(scopes, {})) {
            for (const Value& value : values)
                scopes.emplace_back(each).set(name, value);
        }
    }
    // Tested once per repetition, after its names are set, so it can drop single ones: {repeat: 3,
    // when: "${i}"} keeps 1 and 2.
    if (const Value* condition = source.find("when"))
        std::erase_if(scopes, [&](const Scope& each) { return !isTrue(expand(*condition, each)); });
    return scopes;
}

const Value& LayoutExpander::readSource(const std::string& path) {
    // The entry exists before the file is read, so a failed read is not tried again. References
    // into a map survive later insertions, which matters because callers hold one while nested
    // uses read more files.
    const auto [entry, isNew] = _sources.try_emplace(path);
    if (isNew)
        entry->second = _job.readJson(path);
    return entry->second;
}

std::string LayoutExpander::fill(const std::string& text, const Scope& scope) {
    std::string error;
    std::string filled = fillPlaceholders(text, scope.texts, error);
    if (!error.empty())
        fail(error);
    return filled;
}

void LayoutExpander::fail(std::string_view message) {
    _job.error(_job.name(), fmt::format("{}", fmt::join(_place, "/")), message);
}

}  // namespace tide::bake
