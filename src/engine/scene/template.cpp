/*
 * Turns JSON into trees of scene objects and finds what the reference names in them mean. A path
 * goes to a registered loader or is read as JSON, and the builder then makes objects and
 * components parent before child, noting each component with its entry. Only when the whole tree
 * stands are those entries read, and each reference in them is looked for outward from the
 * component's own object. Mistakes are reported on the way and building goes on.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/problems.h"
#include "engine/scene/rect_transform.h"
#include "engine/serial/field_values.h"

namespace tide {
namespace {

// The message in fill() spells out the highest layer, 31, so the two change together.
constexpr int LayerCount = 32;

// Made at the first call, so formats can be registered while other statics are still being set up.
// The keys are views: the text of an extension must outlive the map.
std::map<std::string_view, Template::Loader>& formats() {
    static std::map<std::string_view, Template::Loader> loaders;
    return loaders;
}

// Breadth first, trying the whole path at each object, so a match under a shallower object wins.
// If nothing fits, the search starts again from the parent, which covers this branch once more.
Ref<SceneObject> findNearest(const SceneObject& from, std::string_view path) {
    std::vector<const SceneObject*> queue{&from};
    // By index, since the queue grows while it is walked.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const auto found = queue[i]->find(path))
            return found;
        for (const auto& child : queue[i]->children())
            queue.push_back(child.get());
    }
    if (from.getParent())
        return findNearest(*from.getParent(), path);
    // Reached only at the topmost object. Paths are looked for below an object, so the top's own
    // name has to be compared here.
    return from.getObjectName() == path ? from.find(".") : nullptr;
}

/// Builds the whole tree first and reads the components' fields afterwards, so that a reference may point anywhere.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view place) : _place(place) {}

    std::unique_ptr<SceneObject> build(const Value& value) {
        auto root = begin(value);
        fill(*root, value);
        for (const auto& [component, fields] : _unread)
            readComponent(*component, *fields);
        return root;
    }

private:
    // A template that can't be loaded is reported and replaced by an empty object, so that the
    // entry's other members still have something to go to.
    std::unique_ptr<SceneObject> begin(const Value& value) {
        const Value* base = value.find("template");
        const Ref<Template> original = base ? Assets::load<Template>(base->asString()) : nullptr;
        if (base && !original)
            Problems::report("{}: there is no template \"{}\"", _place, base->asString());
        return original ? original->root()->clone() : std::make_unique<SceneObject>("");
    }

    void fill(SceneObject& object, const Value& value) {
        // An entry that changes a descendant of a copy names it by its path.
        if (value["name"].isString() && !contains(value["name"].asString(), "/"))
            object.setObjectName(value["name"].asString());
        // Made after the renaming, so that messages carry the new name.
        FieldReader reader(placeOf(object));
        if (!value.isObject())
            reader.fail("expected an object");
        // Collects the members that are fields of the object itself. A position of two numbers
        // gets a zero for depth: [3, 4] becomes [3, 4, 0]. Reading waits until the loop is over,
        // so a "rect" is in place wherever it stands among the keys.
        Value pose{Value::Members()};
        for (const auto& [key, member] : value.members()) {
            if (key == "tag")
                object.setTag(member.asString());
            else if (key == "layer" && member.isInteger() && member.asInteger() >= 0 && member.asInteger() < LayerCount)
                object.setLayer(member.asInteger());
            else if (key == "layer")
                reader.fail("the layer must be a number from 0 to 31");
            else if (key == "rect")
                reader.readObject(member, *object.safeAddComponent<RectTransform>());
            else if (key == "position" && member.items().size() == 2)
                pose.set(key, member).push(0);
            else if (key == "components" || key == "children") {
                if (!member.isArray())
                    reader.fail(key + " must be a list");
            } else if (key != "name" && key != "template")
                pose.set(key, member);
        }
        reader.readObject(pose, object);
        addComponents(object, value["components"], reader);
        reader.reportErrors();
        addChildren(object, value["children"]);
    }

    void addComponents(SceneObject& object, const Value& entries, FieldReader& reader) {
        // Only components that were there before this list can be matched. Two entries of a type
        // that the object lacks therefore make two components, while an entry of a type it has
        // changes the first of that type.
        const size_t inherited = object.components().size();
        for (const Value& entry : entries.items()) {
            const std::string& type = entry["type"].asString();
            // Taken anew for each entry, because attaching a component may move the storage that
            // the span points into.
            const auto own = object.components().first(inherited);
            const auto match =
                std::ranges::find_if(own, [&](const auto& c) { return Types::nameOf(typeid(*c)) == type; });
            if (match != own.end()) {
                _unread.emplace_back(match->get(), &entry);
            } else if (auto made = Types::create(type); dynamic_cast<Component*>(made.get())) {
                // The condition has already shown that this is a Component, so ownership can
                // change hands. A type that makes nothing, or something else, ends in the error
                // below.
                object.attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
                _unread.emplace_back(object.components().back().get(), &entry);
            } else {
                reader.fail(fmt::format("unknown component type \"{}\"", type));
            }
        }
    }

    void addChildren(SceneObject& object, const Value& entries) {
        // Counted before anything is added, to tell the copy's children from new ones. With 2
        // inherited, a child found at index 2 came from this same list, so a second entry of that
        // name makes another child instead of changing the first. A path to a deeper descendant
        // has a different parent and is accepted.
        const int inherited = object.getChildCount();
        for (const Value& entry : entries.items()) {
            const std::string& name = entry["name"].asString();
            Ref<SceneObject> child = inherited > 0 && !name.empty() ? object.find(name) : nullptr;
            if (!child || (child->getParent() == &object && child->getHierarchyIndex() >= inherited)) {
                child = object.adopt(begin(entry));
                // Before fill(), so that a "layer" of the entry's own replaces the inherited one.
                child->setLayer(object.getLayer());
            }
            fill(*child, entry);
        }
    }

    void readComponent(Component& component, const Value& fields) {
        FieldReader reader(fmt::format("{}: {}", placeOf(component.object()), fields["type"].asString()));
        reader.resolveReference = [&](void* field, const FieldType& type, std::string_view name) {
            return Template::resolveReference(&component.object(), field, type, name);
        };
        // The type has already chosen the component and is not one of its fields, so it is passed
        // over.
        reader.readObject(fields, component, "type");
        reader.reportErrors();
    }

    std::string placeOf(const SceneObject& object) const { return fmt::format("{}: {}", _place, object.getPath()); }

    std::string_view _place;
    // In the order of attaching. The entries point into the value given to build(), which must
    // stay unchanged until they are read.
    std::vector<std::pair<Component*, const Value*>> _unread;
};

}  // namespace

// The root must not be null: its name becomes the asset's.
Template::Template(std::unique_ptr<SceneObject> root) : _root(std::move(root)) {
    setName(_root->getObjectName());
}

std::unique_ptr<Template> Template::load(std::string_view path) {
    // The loader gets the path with its extension, and when it gives nothing there is no second
    // try as JSON.
    for (const auto& [extension, loader] : formats()) {
        if (path.ends_with(extension)) {
            auto root = loader(path);
            return root ? std::make_unique<Template>(std::move(root)) : nullptr;
        }
    }
    const std::string file = std::string(path) + ".json";
    const auto value = Assets::readJson(file);
    return value ? std::make_unique<Template>(build(*value, file)) : nullptr;
}

// False when the extension is already taken; the earlier loader stays.
bool Template::registerFormat(std::string_view extension, Loader loader) {
    return formats().emplace(extension, loader).second;
}

std::unique_ptr<SceneObject> Template::build(const Value& value, std::string_view place) {
    return TreeBuilder(place).build(value);
}

// Without an object to start from, only "@" names can be resolved. Such a target is the root
// inside the other template, not a copy of it.
bool Template::resolveReference(const SceneObject* from, void* field, const FieldType& type, std::string_view name) {
    Ref<SceneObject> target;
    if (name.starts_with('@')) {
        if (const auto other = Assets::load<Template>(name.substr(1)))
            target = other->root();
    } else if (from) {
        target = findNearest(*from, name);
    }
    if (!target)
        return false;
    // The field's type decides what is meant: the object itself if it fits, or else its first
    // component that does.
    return type.setTarget(field, target.get()) ||
           std::ranges::any_of(target->components(), [&](const auto& c) { return type.setTarget(field, c.get()); });
}

}  // namespace tide
