#include "preview/preview.h"

#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

namespace {

bool isModel(std::string_view path) {
    return path.ends_with(".glb");
}

/// A text script's row is written into the text that it would have filled.
void removeScripts(Value& object, bool showsAll) {
    if (showsAll)
        object.erase("active");
    if (Value* components = object.find("components")) {
        std::string label;
        std::erase_if(components->editItems(), [&](const Value& entry) {
            label += entry["label"].asString();
            return dynamic_cast<FwScriptBase*>(Types::create(entry["type"].asString()).get()) != nullptr;
        });
        for (Value& entry : components->editItems()) {
            if (entry["type"].asString() == "Text" && !label.empty())
                entry.set("text", DataTableTextManager::getDataText(label));
        }
    }
    if (Value* children = object.find("children")) {
        for (Value& child : children->editItems())
            removeScripts(child, showsAll);
    }
}

std::unique_ptr<SceneObject> withoutScripts(const Template& original, const PreviewOptions& options) {
    if (isModel(options.path))
        return original.root()->clone();
    Value tree = Assets::readJson(options.path + ".json").value_or(Value());
    removeScripts(tree, options.showsAll);
    return Template::build(tree, options.path);
}

std::vector<Ref<AnimationClip>> clipsOf(const Template& original, const std::string& path) {
    if (isModel(path))
        return Assets::load<Model>(path)->all<AnimationClip>();
    const auto player = original.root()->getComponent<FwPlayableAnimator>();
    return player ? player->getAnimationClips() : FwPlayableAnimator::Clips();
}

Ref<SceneObject> makeCanvas(Ref<Camera> camera) {
    camera->orthographic = true;
    const Ref<SceneObject> object = SceneObject::create("Canvas");
    object->addComponent<RectTransform>();
    object->addComponent<CanvasScaler>();
    object->addComponent<Canvas>()->camera = camera;
    return object;
}

void lookAtModel(Camera& camera, const SceneObject& model, const PreviewOptions& options) {
    std::optional<Bounds> all;
    for (const Ref<Renderer> renderer : model.getComponentsInChildren<Renderer>()) {
        if (const std::optional<Bounds> bounds = renderer->bounds()) {
            all = all.value_or(*bounds);
            all->encapsulate(bounds->min());
            all->encapsulate(bounds->max());
        }
    }
    const Bounds bounds = all.value_or(Bounds{Vec3(0), Vec3(6)});
    const float radius = std::max({bounds.size.x, bounds.size.y, bounds.size.z}) / 2;
    const float distance = radius / std::tan(glm::radians(camera.fieldOfView / 2)) / options.zoom;
    const Quat view = fromEuler({options.pitch, options.yaw, 0});
    camera.object().setRotation(view);
    camera.object().setPosition(bounds.center - view * Vec3(0, 0, distance));
    camera.nearClipPlane = distance / 20;
    camera.farClipPlane = distance + radius * 4;
    SceneObject::create("Light")->addComponent<Light>()->object().setRotation(fromEuler({50, options.yaw + 30, 0}));
}

}  // namespace

bool stagePreview(const PreviewOptions& options) {
    const Ref<Template> original = Assets::load<Template>(options.path);
    if (!original)
        return false;
    const std::vector<Ref<AnimationClip>> clips = clipsOf(*original, options.path);
    if (options.clip && (*options.clip < 0 || *options.clip >= std::ssize(clips) || !clips[*options.clip])) {
        Problems::report("{}: its root has no clip {}", options.path, *options.clip);
        return false;
    }

    const Ref<Camera> camera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->backgroundColor = Color::rgb(0x17a2c9);
    const bool isFlat = original->root()->rect() != nullptr;
    const Ref<SceneObject> shown =
        withoutScripts(*original, options)->instantiate(isFlat ? makeCanvas(camera) : nullptr);
    shown->setActive(true);
    if (options.clip) {
        Animator animator;
        animator.root = shown;
        animator.layers = {{clips[*options.clip], options.time.value_or(clips[*options.clip]->getLength())}};
        animator.evaluate(0);
    }
    if (!isFlat)
        lookAtModel(*camera, *shown, options);
    return true;
}

}  // namespace tide
