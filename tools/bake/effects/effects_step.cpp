// content/effects/<group>.json holds the effects of one particle group, each a list of emitters with the fields of
// ParticleRecipe. An emitter may be `like` one of content/effects/_emitters.json, and change what differs.

#include "bake/bake.h"

namespace tide::bake {
namespace {

const std::string SharedEmitters = "effects/_emitters.json";

// Layers the fields: the defaults first, then the shared emitter, then the entry, where a later
// layer wins. An entry can thus replace even the sorting order given here.
Value makeEmitter(Job& job, const std::string& effect, const Value& entry, const Value& shared, int order) {
    Value system = Value::Members{{"type", "ParticleSystem"}, {"sortingLayer", "High"}, {"sortingOrder", order}};
    const Value* like = entry.find("like");
    // Without "like" the entry is its own base, and setting its fields twice changes nothing. Only
    // one level is followed: a "like" inside a shared emitter is not looked up.
    const Value& base = like ? shared[like->asString()] : entry;
    if (!base.isObject())
        job.error(job.name(), effect, "there is no such shared emitter: " + entry["like"].asString());
    for (const Value* fields : {&base, &entry}) {
        for (const auto& [key, value] : fields->members())
            system.set(key, key == "sprite" ? Value("art/effects/" + value.asString()) : value);
    }
    // The loop copied this key along with the others; it must not reach the written component.
    system.erase("like");
    return system;
}

void bakeGroup(Job& job) {
    const Value shared = job.readJson(SharedEmitters);
    const Value effects = job.readJson(job.name());
    const std::string label = "builtin/_res_/particle/" + stemOf(job.name()) + "_abpack";
    for (const auto& [name, emitters] : effects.members()) {
        // This first component takes index 0, so the emitters get sorting orders 1, 2, 3 and so
        // on, as they are listed.
        Value::Array components{Value::Members{{"type", "FwParticle"}}};
        for (const Value& entry : emitters.items())
            components.push_back(makeEmitter(job, name, entry, shared, static_cast<int>(components.size())));
        const std::string path = "effects/" + name;
        job.writeJson(path + ".json", Value::Members{{"name", name}, {"components", std::move(components)}});
        job.label({label, name, "Template", path});
    }
}

void planEffects(Plan& plan) {
    for (const std::string& source : plan.find("effects", ".json")) {
        // The shared file lies in the same folder with the same suffix, but its entries are single
        // emitters, not effects.
        if (source != SharedEmitters)
            plan.add(source, bakeGroup);
    }
}

const Step effects("effects", Stage::Sources, planEffects);

}  // namespace
}  // namespace tide::bake
