#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/expression.h"
#include "engine/core/value.h"

namespace tide::bake {

class Job;

/// The shared pieces that `use` can name.
using Styles = std::map<std::string, Value, std::less<>>;

/// Works out a layout source's `use`, `params`, `repeat`, `when` and placeholders. docs/authoring.md describes them.
///
/// In what comes out, an object's components are its capitalised members and its children are keyed by name. Both are
/// ordinary members, so that one deep merge serves styles, includes and overrides alike.
class LayoutExpander {
public:
    LayoutExpander(Job& job, const Styles& styles) : _job(job), _styles(styles) {}

    /// The templates or assets that the job's file holds.
    std::vector<Value> expandFile();

private:
    enum class Kind { Data, SceneObject };

    struct Scope {
        std::map<std::string, Value, std::less<>> values;
        Parameters texts;
        const Value* localStyles = nullptr;

        void set(const std::string& name, const Value& value);
    };

    /// An object that uses something; its members are the arguments.
    struct Caller {
        const Value& source;
        const Scope& scope;
        Caller* outer;
        std::set<std::string> consumed = {};
    };

    Value expand(const Value& source, const Scope& scope);
    Value expandText(const std::string& text, const Scope& scope);
    Value::Array expandList(const Value::Array& sources, const Scope& scope, Kind kind);
    Value expandObject(const Value& source, Scope scope, Kind kind, Caller* outer = nullptr);
    Value expandChildren(const Value& source, const Scope& scope);
    Value expandUse(const std::string& name, Kind kind, Caller& caller);
    std::optional<Value> takeArgument(const std::string& name, Caller* caller);
    /// One scope for each time the source is to appear.
    std::vector<Scope> repetitionsOf(const Value& source, const Scope& scope);
    const Value& readSource(const std::string& path);

    std::string fill(const std::string& text, const Scope& scope);
    void fail(std::string_view message);

    Job& _job;
    const Styles& _styles;
    std::map<std::string, Value> _sources;
    std::vector<std::string> _place;
};

}  // namespace tide::bake
