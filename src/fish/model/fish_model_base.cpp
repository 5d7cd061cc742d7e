/*
 * Keeps the look of a fish's renderers, turns the model about a point and measures its bounds. The
 * material setters write nothing to the renderers: they record a value with flags, and
 * updateMaterial applies it in the late update. Undoing a value asks for a setup, which puts
 * materials from the loaded list back and then marks the values still in force to be written
 * again. Values and swapped shaders go onto cloned materials, so the shared ones stay as they were
 * loaded.
 */
#include "fish/model/fish_model_base.h"

#include "engine/core/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fish/model/fish_math.h"

namespace tide {

using namespace FishMath;

TIDE_TYPE(FishModelBase);

namespace {

constexpr std::string_view FishSortingLayer = "Normal";

}  // namespace

void FishModelBase::processAwake() {
    FwModelBase::processAwake();
    setSortingLayer(FishSortingLayer);
    // The gloss values are read before any rate is applied, and are stored by renderer and slot in
    // the order of _rendererList, which updateMaterial relies on.
    for (FwRendererController& controller : _rendererList) {
        std::vector<GlossinessValue>& values = _defaultGlossinessArray.emplace_back();
        for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot) {
            const Ref<Material> material = controller.getSharedMaterial(slot);
            const auto valueOf = [&](PropertyId id) {
                // A slot without the material or the property still gets an entry, of 0, so that
                // later slots keep their index.
                return material && material->hasProperty(id) ? material->getFloat(id) : 0.f;
            };
            values.push_back({valueOf(Property::Glossiness), valueOf(Property::GlossMapScale)});
        }
    }
}

void FishModelBase::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void FishModelBase::processLateUpdate() {
    FwModelBase::processLateUpdate();
    updateMaterial();
}

void FishModelBase::setup(const FwAssetRequest* assetRequest) {
    if (!assetRequest)
        return;
    setMaterials(assetRequest->getAllAssets<Material>());
}

// An empty list leaves the former materials in place. A new list does not ask for a setup by
// itself; it is used when one next runs.
void FishModelBase::setMaterials(std::vector<Ref<Material>> materials) {
    if (!materials.empty())
        _materials = std::move(materials);
}

void FishModelBase::setMaterialColor(MaterialColorType type, float r, float g, float b, float a) {
    // Two flags with different lives: _changed says that the value is in force and lasts until a
    // reset, while _dirtyFlag says that it has yet to be written and is cleared by updateMaterial.
    _materialColorParameters[toIndex(type)] = {{r, g, b, a}, true, true};
}

// The old colour is already in the cloned materials, so clearing the flags is not enough; the
// setup replaces those materials.
void FishModelBase::resetMaterialColor(MaterialColorType type) {
    MaterialColorParameter& parameter = _materialColorParameters[toIndex(type)];
    parameter._changed = parameter._dirtyFlag = false;
    _materialSetupFlag = true;
}

void FishModelBase::setMaterialFloat(MaterialFloatType type, float value) {
    _materialFloatParameters[toIndex(type)] = {value, true, true};
}

void FishModelBase::resetMaterialFloat(MaterialFloatType type) {
    MaterialFloatParameter& parameter = _materialFloatParameters[toIndex(type)];
    parameter._changed = parameter._dirtyFlag = false;
    _materialSetupFlag = true;
}

void FishModelBase::resetRimLight() {
    resetMaterialColor(MaterialColorType::RimColor);
    resetMaterialFloat(MaterialFloatType::RimPower);
}

// Full alpha returns to the default materials instead of staying on the fade ones with an alpha of
// 1.
void FishModelBase::setAlpha(float alpha) {
    if (approximately(alpha, 1)) {
        resetAlpha();
        return;
    }
    setMaterialType(MaterialType::Fade);
    setMaterialFloat(MaterialFloatType::Alpha, alpha);
}

// Asks for a setup on each call, even when the model was already at full alpha, because
// resetMaterialFloat does so.
void FishModelBase::resetAlpha() {
    setMaterialType(MaterialType::Default);
    resetMaterialFloat(MaterialFloatType::Alpha);
}

// Only a real change asks for a setup, so a fade that calls setAlpha each frame does not exchange
// its materials each time.
void FishModelBase::setMaterialType(MaterialType type) {
    if (type != _materialType)
        _materialSetupFlag = true;
    _materialType = type;
}

void FishModelBase::resetMaterialParameter() {
    for (MaterialColorParameter& parameter : _materialColorParameters)
        parameter._changed = parameter._dirtyFlag = false;
    for (MaterialFloatParameter& parameter : _materialFloatParameters)
        parameter._changed = parameter._dirtyFlag = false;
    _materialSetupFlag = true;
}

// Both names go without the suffix of the material type, which updateMaterial adds after the
// replacement.
void FishModelBase::setMaterialName(std::string defaultName, std::string overrideName) {
    if (!_materialNameDictionary)
        _materialNameDictionary.emplace();
    (*_materialNameDictionary)[std::move(defaultName)] = std::move(overrideName);
    _materialSetupFlag = true;
}

void FishModelBase::resetMaterialName() {
    if (!_materialNameDictionary)
        return;
    _materialNameDictionary.reset();
    _materialSetupFlag = true;
}

void FishModelBase::forEachSlot(const std::function<void(FwRendererController&, int slot)>& action) {
    for (FwRendererController& controller : _rendererList) {
        for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot)
            action(controller, slot);
    }
}

// Values have to go onto copies, or they would show on whatever else uses the shared materials. A
// setup clears the flag, as it may put shared materials back into the slots.
void FishModelBase::cloneMaterialsOnce() {
    if (_materialCloned)
        return;
    cloneAllMaterial();
    _materialCloned = true;
}

// The setup has to come first: it exchanges the materials and so loses what was written to them.
// The steps after it write only values marked dirty, so a frame without changes costs little.
void FishModelBase::updateMaterial() {
    auto& alpha = _materialFloatParameters[toIndex(MaterialFloatType::Alpha)];
    auto& rimPower = _materialFloatParameters[toIndex(MaterialFloatType::RimPower)];
    auto& gloss = _materialFloatParameters[toIndex(MaterialFloatType::GlossinessRate)];
    auto& albedo = _materialColorParameters[toIndex(MaterialColorType::Albedo)];
    auto& rimColor = _materialColorParameters[toIndex(MaterialColorType::RimColor)];

    if (_materialSetupFlag) {
        _materialSetupFlag = false;
        for (FwRendererController& controller : _rendererList) {
            const std::vector<std::string>& names = controller.getDefaultMaterialNames();
            // Without a loaded list the loop ends at once, and the slots keep their materials.
            for (int slot = 0; slot < std::ssize(names) && _materials; ++slot) {
                std::string name = names[slot];
                if (_materialNameDictionary) {
                    if (const auto found = _materialNameDictionary->find(name); found != _materialNameDictionary->end())
                        name = found->second;
                }
                name += MATERIAL_SUFFIX_NAMES[toIndex(_materialType)];
                const auto match = std::ranges::find_if(
                    *_materials, [&](const Ref<Material>& m) { return m && m->getName() == name; });
                // When no material has the wanted name, the slot keeps the one it has.
                if (match != _materials->end())
                    controller.setSharedMaterial(slot, *match);
            }
        }
        _materialCloned = false;
        // Everything still in force is written again, onto the new materials; values that were
        // reset lose their mark and stay out.
        for (auto& parameter : _materialColorParameters)
            parameter._dirtyFlag = parameter._changed;
        for (auto& parameter : _materialFloatParameters)
            parameter._dirtyFlag = parameter._changed;
    }

    // Albedo and alpha share one shader colour, so a change to either writes both. The one that is
    // not in force falls back to the default Color.
    if (albedo._dirtyFlag || alpha._dirtyFlag) {
        cloneMaterialsOnce();
        Color tint = albedo._changed ? albedo._color : Color{};
        if (alpha._changed)
            tint.a = alpha._value;
        forEachSlot([&](FwRendererController& c, int slot) {
            c.setColor(slot, SHADER_PROPERTY_IDS[toIndex(ShaderPropertyType::Color)], tint);
        });
        albedo._dirtyFlag = alpha._dirtyFlag = false;
    }
    if (rimColor._dirtyFlag) {
        cloneMaterialsOnce();
        forEachSlot([&](FwRendererController& c, int slot) { c.setColor(slot, Property::RimColor, rimColor._color); });
        rimColor._dirtyFlag = false;
        // The emission below is made from the rim colour too, so it has to follow a new colour
        // even if the power is unchanged. This is why the colour is handled before the power.
        rimPower._dirtyFlag = true;
    }
    if (rimPower._dirtyFlag) {
        cloneMaterialsOnce();
        // The emission blends from opaque black towards the rim colour, unclamped.
        const Color c = rimColor._color;
        const float p = rimPower._value;
        // With a power of 2, a red of 0.8 becomes 1.6. The alpha starts from 1 instead of 0: with
        // 0.6 and a power of 0.5 it is 1 - 0.4 * 0.5 = 0.8.
        const Color emission{c.r * p, c.g * p, c.b * p, 1 + (c.a - 1) * p};
        forEachSlot([&](FwRendererController& r, int slot) { r.setColor(slot, Property::EmissionColor, emission); });
        rimPower._dirtyFlag = false;
    }
    if (gloss._dirtyFlag) {
        cloneMaterialsOnce();
        for (size_t i = 0; i < _rendererList.size(); ++i) {
            FwRendererController& controller = _rendererList[i];
            for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot) {
                // A renderer or slot beyond those recorded at awake uses a default value instead
                // of reading past the arrays.
                const GlossinessValue value =
                    i < _defaultGlossinessArray.size() && slot < std::ssize(_defaultGlossinessArray[i])
                        ? _defaultGlossinessArray[i][slot]
                        : GlossinessValue{};
                // The rate scales the recorded value, not the present one, so repeated writes do
                // not add up: a rate of 0.5 on 0.8 gives 0.4 each time.
                controller.setFloat(slot, Property::Glossiness, gloss._value * value._glossiness);
                controller.setFloat(slot, Property::GlossMapScale, gloss._value * value._glossMapScale);
            }
        }
        gloss._dirtyFlag = false;
    }
}

// Holds one swap at a time: until revertToOriginalShader is called, another shader is ignored.
void FishModelBase::replaceToTargetShader(const Shader* shader) {
    if (!shader || _isShaderReplaced)
        return;
    _isShaderReplaced = true;
    // Cloned before the loop, so that the shader is changed on the model's own copies and those
    // copies are the keys for the way back.
    cloneMaterialsOnce();
    forEachSlot([&](FwRendererController& controller, int slot) {
        if (const Ref<Material> material = controller.getSharedMaterial(slot)) {
            // Recorded before the slot's shader is set. If two slots share a material, try_emplace
            // keeps the first entry, as the second would record the new shader.
            _originalShaderNameDict.try_emplace(material.get(), &material->shader());
            controller.setShader(slot, shader);
        }
    });
}

void FishModelBase::revertToOriginalShader() {
    if (!_isShaderReplaced)
        return;
    _isShaderReplaced = false;
    forEachSlot([&](FwRendererController& controller, int slot) {
        const Ref<Material> material = controller.getSharedMaterial(slot);
        // A material that arrived since the swap was never changed, and keeps its shader.
        if (const auto found = material ? _originalShaderNameDict.find(material.get()) : _originalShaderNameDict.end();
            found != _originalShaderNameDict.end())
            controller.setShader(slot, found->second);
    });
}

// Turns both the place and the heading, and keeps the height. About (0, 0), a model at x 0 and z 2
// turned by 90 ends at x 2 and z 0. The yaw is multiplied from the left, so it turns about the
// world's up axis even when the model is tilted.
void FishModelBase::rotateAroundY(float pointX, float pointZ, float angleY) {
    const Vec3 position = getPosition();
    const Vec3 offset = yawRotation(angleY) * Vec3(position.x - pointX, 0, position.z - pointZ);
    setPosition({pointX + offset.x, position.y, pointZ + offset.z});
    setRotation(yawRotation(angleY) * getRotation());
}

Bounds FishModelBase::calcRootLocalBounds(const SceneObject* root) {
    if (!root)
        return {};
    // Left empty until the first box is found; starting from a default box would draw that box
    // into the result.
    std::optional<Bounds> total;
    const Mat4 toRoot = root->worldToLocal();
    const std::function<void(const SceneObject&)> gather = [&](const SceneObject& object) {
        for (const Ref<SkinnedMeshRenderer>& renderer : object.getComponents<SkinnedMeshRenderer>()) {
            const Mat4 matrix = renderer->rootBone ? toRoot * renderer->rootBone->localToWorld() : toRoot;
            const Bounds box = renderer->localBounds.transformed(matrix);
            if (total) {
                // Two opposite corners are enough, as the box is already aligned to the root's
                // axes.
                total->encapsulate(box.min());
                total->encapsulate(box.max());
            } else {
                total = box;
            }
        }
        for (int i = 0; i < object.getChildCount(); ++i)
            gather(*object.getChild(i));
    };
    // Starts from the children, so renderers on the root itself do not count. The bone branch is
    // skipped only directly below the root. With no renderer found, the answer is a default box.
    for (int i = 0; i < root->getChildCount(); ++i) {
        const Ref<SceneObject> child = root->getChild(i);
        if (child->getObjectName() != BONE_ROOT_NAME)
            gather(*child);
    }
    return total.value_or(Bounds{});
}

}  // namespace tide
