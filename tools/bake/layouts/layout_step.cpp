// content/layouts/: terse sources become the plain JSON of templates, scenes and described assets.

#include <fmt/format.h>

#include <cctype>
#include <memory>

#include "bake/bake.h"
#include "bake/layouts/layout_expander.h"
#include "engine/core/strings.h"
#include "engine/serial/json.h"

namespace tide::bake {

namespace {

const std::string stylesFolder = "layouts/styles/";

/// Turns expanded objects into the form that `Template` reads.
class TemplateWriter {
public:
    // The job is used for error reports and for reading baked sprites.
    explicit TemplateWriter(Job& job) : _job(job) {}

    // Works from the top down: whether a child gets a default rect depends on its parent's
    // finished one, and being a copy passes to everything below. Members with a capital first
    // letter become components; the rest stay plain, apart from `children`, `label` and `name`.
    Value write(const Value& object, const std::string& name, bool isInRectangle = false, bool isCopy = false) {
        isCopy |= object.find("template") != nullptr;
        // A slash means that a merge looked for a child by path and did not find it. Inside a copy
        // of a template that is allowed, as the child may belong to the template.
        if (contains(name, "/") && !isCopy)
            _job.error(_job.name(), name, "there is no such child to change");

        Value plain = Value::Members{{"name", name}};
        Value components = Value::Array();
        for (const auto& [key, member] : object.members()) {
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
                addComponent(components, key, member, name);
            else if (key != "children" && key != "label" && key != "name")
                plain.set(key, member);
        }
        // Copies get no default rect, since it would count as a change to the template.
        if (!isCopy && !plain.find("rect") && (isInRectangle || object.find("Image")))
            plain.set("rect", Value::Members());
        // An explicit null refuses the default rect. It has to stay until the default has been
        // decided, and is then removed so that the children see no rect either.
        if (Value* rect = plain.find("rect"); rect && rect->isNull())
            plain.erase("rect");
        else if (rect && !rect->find("size"))
            sizeToSprite(*rect, object["Image"]["sprite"].asString());
        plain.set("components", std::move(components));

        Value children = Value::Array();
        for (const auto& [childName, child] : object["children"].members()) {
            // A null child is one that an override has taken away.
            if (!child.isNull())
                children.push(write(child, childName, plain.find("rect") != nullptr, isCopy));
        }
        plain.set("children", std::move(children));
        return plain;
    }

private:
    /// "Class#2" is a second component of one class.
    void addComponent(Value& components, const std::string& key, const Value& fields, const std::string& owner) {
        // The type is the part before the hash, so "Image#2" becomes another component of type
        // Image. A null drops a component that a style brought.
        if (fields.isObject())
            components.push(fields).set("type", split(key, '#').front());
        else if (!fields.isNull())
            _job.error(_job.name(), owner, fmt::format("the component {} needs an object of fields", key));
    }

    void sizeToSprite(Value& rect, const std::string& sprite) {
        if (!_job.existsBaked(sprite + ".sprite"))
            return;
        const Value baked = parseJson(_job.readBaked(sprite + ".sprite")).value_or(Value());
        // The last two figures of the region are its width and height in the picture: 200 by 100
        // at scale 2 gives a size of 100 by 50. Without a baked sprite or a region, the rect keeps
        // no size.
        const double scale = baked["scale"].asDouble(1);
        if (const Value* region = baked.find("rect"))
            rect.set("size", Value::Array{(*region)[2].asDouble() / scale, (*region)[3].asDouble() / scale});
    }

    Job& _job;
};

std::vector<std::string> labelsOf(const Value& root) {
    std::vector<std::string> labels;
    for (const Value& label : root["label"].isString() ? Value::Array{root["label"]} : root["label"].items())
        labels.push_back(label.asString());
    return labels;
}

// An explicit name wins, then the stem of the first label. The source's own stem serves when there
// is no label or the first one contains "_abpack".
std::string nameOf(const Value& root, const std::vector<std::string>& labels, const std::string& source) {
    if (root["name"].isString())
        return root["name"].asString();
    return stemOf(labels.empty() || contains(labels.front(), "_abpack") ? source : labels.front());
}

void bakeLayout(Job& job, const Styles& styles) {
    const std::vector<Value> roots = LayoutExpander(job, styles).expandFile();
    // The raw source is needed again because the expanded list looks the same for a single object
    // and for a list of one. A list of one still gets a path with the entry's name in it.
    const Value source = job.readJson(job.name());
    const bool holdsMany = source.isArray() || source.find("repeat");
    std::set<std::string> names;
    for (Value root : roots) {
        const std::vector<std::string> labels = labelsOf(root);
        const std::string name = nameOf(root, labels, job.name());
        // Entries of one file are told apart by name in their output paths, so a second one of the
        // same name would write over the first.
        if (!names.insert(name).second)
            job.error(job.name(), name, "two entries have this name");

        const std::string path = withSuffix(job.name(), holdsMany ? "/" + name : "");
        const bool isAsset = root["type"].isString();
        for (const std::string& label : labels)
            job.label({label, name, isAsset ? root["type"].asString() : "Template", path});
        // Labels have been recorded with the job by now and do not belong in the written file.
        root.erase("label");
        root.set("name", name);
        job.writeJson(path + ".json", isAsset ? root : TemplateWriter(job).write(root, name));
    }
}

void planLayouts(Plan& plan) {
    // Shared because the planned jobs hold on to the styles after this function has returned.
    const auto styles = std::make_shared<Styles>();
    std::string stylesText;
    for (const std::string& source : plan.find(stylesFolder, ".json")) {
        const Value file = plan.reader().readJson(source);
        // Any layout may use any style, so the text of all of them goes with each planned layout.
        // This loop must therefore finish before the first layout is added.
        stylesText += writeJson(file);
        for (const auto& [name, style] : file.members()) {
            if (!styles->emplace(name, style).second)
                plan.reader().error(source, name, "another file has a style of this name");
        }
    }
    for (const std::string& source : plan.find("layouts", ".json")) {
        // Style files and those whose name starts with an underscore get no output of their own;
        // they can still be pulled in by `use`.
        if (!source.starts_with(stylesFolder) && !stemOf(source).starts_with('_'))
            plan.add(
                source, [styles](Job& job) { bakeLayout(job, *styles); }, stylesText);
    }
}

// Layouts come after the art because a picture without a size takes its sprite's.
const Step layouts("layout", Stage::Derived, planLayouts, {.usesGameCode = true});

}  // namespace

}  // namespace tide::bake
