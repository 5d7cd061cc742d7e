/*
 * Stores a model in the bake as a GLB and, if it has a label, lists its tree, materials and clips
 * for lookup.
 */
#include "bake/models/model_output.h"

namespace tide::bake {

void writeModel(Job& job, const std::string& path, const ModelWriter& model, const std::string& label,
                const std::string& templateName) {
    job.write(path, model.toGlb());
    if (label.empty())
        return;
    const auto listPart = [&](const std::string& name, const char* type) {
        // A material "skin" of "models/cod.glb" is listed at "models/cod.glb#skin"; the template
        // has the bare path.
        job.label({label, name, type, path + "#" + name});
    };
    if (!templateName.empty())
        job.label({label, templateName, "Template", path});
    for (const ModelMaterial& material : model.materials()) {
        listPart(material.name, "Material");
        if (material.hasFadeVariant)
            listPart(material.fadeVariantName(), "Material");
    }
    for (const ModelClip& clip : model.clips())
        listPart(clip.name, "AnimationClip");
}

}  // namespace tide::bake
