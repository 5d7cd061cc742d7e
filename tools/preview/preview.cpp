/*
 * Sets up a scene that shows one layout or model, ready to be drawn. A layout is read as JSON,
 * stripped of its scripts and only then built, while a model is cloned as it is. The stripping
 * also notes where those scripts would have laid a card, and `layCard` fills these places
 * afterwards. A clip then poses the object, and whatever is not flat gets a camera fitted to its
 * bounds. `stagePreview` answers false when the asset, the clip or the card cannot be shown.
 */
#include "preview/preview.h"

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

namespace {

bool isModel(std::string_view path) {
    return path.ends_with(".glb");
}

// Both the path that the face is built from and, with an "@" in front, the value by which a
// script's `_prefab` is recognised.
constexpr std::string_view kCardFace = "layouts/cards/face";

/// Where the card screens' scripts lay a card: each a path from the root to the script's object, and one from there.
struct CardPlaces {
    // In each pair the first path is empty when the script sits on the root itself.
    std::vector<std::pair<std::string, std::string>> faces;     ///< To hold a new card face.
    std::vector<std::pair<std::string, std::string>> pictures;  ///< Of a face that is there already.
    std::vector<std::pair<std::string, std::string>> names;
};

// Reads the script's stored fields, so it has to run before the entry is erased. One script may
// add a place to several of the lists.
void findCardPlaces(const Value& script, const std::string& path, CardPlaces& places) {
    if (script["_prefab"].asString() == fmt::format("@{}", kCardFace) && script["_posObject"].isString())
        places.faces.emplace_back(path, script["_posObject"].asString());
    if (script["_fishCardImage"].isString())
        places.pictures.emplace_back(path, script["_fishCardImage"].asString());
    if (script["_cardNameText"].isString())
        places.names.emplace_back(path, script["_cardNameText"].asString());
}

/// A text script's row is written into the text that it would have filled.
void removeScripts(Value& object, bool showsAll, const std::string& path = {}, CardPlaces* places = nullptr) {
    if (showsAll)
        object.erase("active");
    if (Value* components = object.find("components")) {
        std::string label;
        // One pass does three things: it gathers the label, notes the card places and drops the
        // scripts. What a script knew would be gone after it.
        std::erase_if(components->editItems(), [&](const Value& entry) {
            label += entry["label"].asString();
            // Makes an instance of the named type just to ask whether it derives from
            // `FwScriptBase`; the instance is dropped at once.
            const bool isScript = dynamic_cast<FwScriptBase*>(Types::create(entry["type"].asString()).get()) != nullptr;
            if (isScript && places)
                findCardPlaces(entry, path, *places);
            return isScript;
        });
        // Needs a pass of its own, since the text may stand before the script whose label it
        // takes.
        for (Value& entry : components->editItems()) {
            if (entry["type"].asString() == "Text" && !label.empty())
                entry.set("text", DataTableTextManager::getDataText(label));
        }
    }
    if (Value* children = object.find("children")) {
        for (Value& child : children->editItems()) {
            const std::string& name = child["name"].asString();
            // The root's own name is not part of the path: its child "Body" gets "Body", and that
            // child's "Name" gets "Body/Name".
            removeScripts(child, showsAll, path.empty() ? name : path + "/" + name, places);
        }
    }
}

std::unique_ptr<SceneObject> withoutScripts(const std::string& path, bool showsAll, CardPlaces* places = nullptr) {
    Value tree = Assets::readJson(path + ".json").value_or(Value());
    removeScripts(tree, showsAll, {}, places);
    return Template::build(tree, path);
}

/// The card's face and its name in the language shown. Null, with a problem recorded, for a card that is not there.
std::optional<std::pair<Ref<Sprite>, std::string>> cardOf(const std::string& card) {
    // The samples are drawn around the first card's fish.
    const bool isSample = card == "normal" || card == "rare" || card == "srare";
    const auto rows = DataTableArcadeCardpackFish::getAllRecord();
    // An empty table gives null here, so `front()` is not called on it and the card is reported as
    // missing below.
    const DataRecordFish* fish = isSample ? (rows.empty() ? nullptr : DataTableFish::find(rows.front().fish_id))
                                          : DataTableFish::findRecord(&DataRecordFish::label, card);
    // "rare" loads "art/fishcards/samples/rare", while a fish's label is looked up directly under
    // "art/fishcards/".
    const Ref<Sprite> face = Assets::load<Sprite>(isSample ? "art/fishcards/samples/" + card : "art/fishcards/" + card);
    if (!fish || !face) {
        Problems::report("{}: no such card; give normal, rare, srare or a fish's label", card);
        return std::nullopt;
    }
    return std::pair{face, localText(fish->name_label)};
}

/// What the card screens' scripts would show of one card.
bool layCard(SceneObject& shown, const CardPlaces& places, const std::string& card) {
    const auto drawn = cardOf(card);
    if (!drawn)
        return false;
    // Goes from the root to the script's object and from there to the target. Null when the
    // script's object is not found, and the loops below skip a place that gives null.
    const auto at = [&](const std::pair<std::string, std::string>& place) {
        const Ref<SceneObject> script = shown.find(place.first.empty() ? "." : place.first);
        return script ? script->find(place.second) : nullptr;
    };
    for (const auto& place : places.faces) {
        if (const Ref<SceneObject> parent = at(place))
            withoutScripts(std::string(kCardFace), false)->instantiate(parent)->getComponent<Image>()->sprite =
                drawn->first;
    }
    for (const auto& place : places.pictures) {
        if (const Ref<SceneObject> face = at(place))
            face->getComponent<Image>()->sprite = drawn->first;
    }
    for (const auto& place : places.names) {
        if (const Ref<SceneObject> name = at(place))
            name->getComponent<Text>()->text = drawn->second;
    }
    // A place for the name alone is not enough. A model has no places noted at all, so asking for
    // a card on one ends here too.
    if (places.faces.empty() && places.pictures.empty()) {
        Problems::report("{}: has no place for a card", card);
        return false;
    }
    return true;
}

// A model brings its clips along as assets; a layout has those of the animator on its root.
// Without such an animator the list is empty, and `stagePreview` then refuses any index.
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
            // The first bounds found start the box. Starting from an empty box at the origin would
            // draw the origin into the picture of a model that stands elsewhere.
            all = all.value_or(*bounds);
            all->encapsulate(bounds->min());
            all->encapsulate(bounds->max());
        }
    }
    // With nothing to measure, a box 6 wide about the origin is used, which gives a radius of 3.
    const Bounds bounds = all.value_or(Bounds{Vec3(0), Vec3(6)});
    const float radius = std::max({bounds.size.x, bounds.size.y, bounds.size.z}) / 2;
    // The distance at which the radius fills half the field of view. With a field of 60 degrees
    // and a radius of 3 it is about 5.2, and a zoom of 2 halves it to 2.6. The zoom must be above
    // 0.
    const float distance = radius / std::tan(glm::radians(camera.fieldOfView / 2)) / options.zoom;
    const Quat view = fromEuler({options.pitch, options.yaw, 0});
    camera.object().setRotation(view);
    // Steps back from the centre along the camera's own line of sight, so the model stays in the
    // middle at any yaw and pitch.
    camera.object().setPosition(bounds.center - view * Vec3(0, 0, distance));
    // The planes scale with the model, so that small and large ones both fit: a distance of 5.2
    // and a radius of 3 give 0.26 and 17.2.
    camera.nearClipPlane = distance / 20;
    camera.farClipPlane = distance + radius * 4;
    // The light turns with the yaw, 30 degrees off the camera, so each side of a model is lit
    // alike; its height does not follow the pitch.
    SceneObject::create("Light")->addComponent<Light>()->object().setRotation(fromEuler({50, options.yaw + 30, 0}));
}

}  // namespace

bool stagePreview(const PreviewOptions& options) {
    const Ref<Template> original = Assets::load<Template>(options.path);
    if (!original)
        return false;
    const std::vector<Ref<AnimationClip>> clips = clipsOf(*original, options.path);
    // The range is tested first, so the list is indexed only with a valid number; an empty entry
    // in it is refused as well.
    if (options.clip && (*options.clip < 0 || *options.clip >= std::ssize(clips) || !clips[*options.clip])) {
        Problems::report("{}: its root has no clip {}", options.path, *options.clip);
        return false;
    }

    const Ref<Camera> camera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->backgroundColor = Color::rgb(0x17a2c9);
    // A root with a rect is a layout for the screen: it needs a canvas, and its camera is not
    // moved to fit.
    const bool isFlat = original->root()->rect() != nullptr;
    CardPlaces places;
    // `places` is filled while the layout is stripped here, so `layCard` can only come after this
    // statement.
    const Ref<SceneObject> shown =
        (isModel(options.path) ? original->root()->clone() : withoutScripts(options.path, options.showsAll, &places))
            ->instantiate(isFlat ? makeCanvas(camera) : nullptr);
    // A root that starts inactive would otherwise leave the picture empty.
    shown->setActive(true);
    if (!options.card.empty() && !layCard(*shown, places, options.card))
        return false;
    if (options.clip) {
        Animator animator;
        animator.root = shown;
        // Without a time the pose is the clip's last one. Evaluating by 0 applies it without
        // moving on, and the animator ends with this block, so it does not play further.
        animator.layers = {{clips[*options.clip], options.time.value_or(clips[*options.clip]->getLength())}};
        animator.evaluate(0);
    }
    // Comes after the pose, so that the bounds are asked of the model as it will stand.
    if (!isFlat)
        lookAtModel(*camera, *shown, options);
    return true;
}

}  // namespace tide
