#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/bounds.h"
#include "framework/media/assets/fw_asset_request.h"
#include "framework/media/render/fw_model_base.h"

namespace tide {

/// What every fish body has: its bones, its bounds, and the tint, rim light, gloss and fade of all its materials,
/// which it shares with its asset until it first has to change one. The shoal's shadows are such bodies.
class FishModelBase : public FwModelBase {
public:
    TIDE_MEMBER_ENUM(MaterialType, int32_t, Default, Fade);
    TIDE_MEMBER_ENUM(MaterialFloatType, int32_t, Alpha, RimPower, GlossinessRate);
    TIDE_MEMBER_ENUM(MaterialColorType, int32_t, Albedo, RimColor);
    TIDE_MEMBER_ENUM(ShaderPropertyType, int32_t, Color, RimColor, RimPower, EmissionColor, Glossiness, GlossMapScale);

    /// By material type: the fade variant of "skin" is "skin_fade".
    static constexpr std::array<std::string_view, 2> MATERIAL_SUFFIX_NAMES{"", "_fade"};
    static constexpr std::string_view FISH_BASE_BONE_NAME = "bone_FISH_BASE";
    static constexpr std::string_view UKI_BASE_BONE_NAME = "bone_UKI_BASE";
    static constexpr std::string_view UKI_POSISION_BONE_NAME = "pos_uki";
    static constexpr std::string_view BONE_ROOT_NAME = "Reference";

    /// By shader property type.
    static constexpr std::array<PropertyId, 6> SHADER_PROPERTY_IDS{Property::BaseColor,  Property::RimColor,
                                                                   Property::RimPower,   Property::EmissionColor,
                                                                   Property::Glossiness, Property::GlossMapScale};
    static PropertyId getShaderPropertyId(ShaderPropertyType type) { return SHADER_PROPERTY_IDS[toIndex(type)]; }

    /// Takes the request's materials, among which the variants are found by name.
    void setup(const FwAssetRequest* assetRequest);
    /// The same from a list; an empty one changes nothing.
    void setMaterials(std::vector<Ref<Material>> materials);

    // Overrides of all the materials, written at the next late update.
    void setAlbedo(float r, float g, float b, float a) { setMaterialColor(MaterialColorType::Albedo, r, g, b, a); }
    void resetAlbedo() { resetMaterialColor(MaterialColorType::Albedo); }
    void setRimLightColor(float r, float g, float b, float a) {
        setMaterialColor(MaterialColorType::RimColor, r, g, b, a);
    }
    void setRimLightPower(float power) { setMaterialFloat(MaterialFloatType::RimPower, power); }
    void resetRimLight();
    void setGlossinessRate(float rate) { setMaterialFloat(MaterialFloatType::GlossinessRate, rate); }
    void resetGlossinessRate() { resetMaterialFloat(MaterialFloatType::GlossinessRate); }
    /// Below 1 the fade variants are used; at 1 the default ones again.
    void setAlpha(float alpha);
    void resetAlpha();
    void setMaterialColor(MaterialColorType type, float r, float g, float b, float a);
    void resetMaterialColor(MaterialColorType type);
    Color getMaterialColor(MaterialColorType type) const { return _materialColorParameters[toIndex(type)]._color; }
    void setMaterialFloat(MaterialFloatType type, float value);
    void resetMaterialFloat(MaterialFloatType type);
    float getMaterialFloat(MaterialFloatType type) const { return _materialFloatParameters[toIndex(type)]._value; }
    bool isMaterialFloatChanged(MaterialFloatType type) const {
        return _materialFloatParameters[toIndex(type)]._changed;
    }
    void setMaterialType(MaterialType type);
    MaterialType getMaterialType() const { return _materialType; }
    void resetMaterialParameter();
    /// Puts another of the request's materials in the place of one.
    void setMaterialName(std::string defaultName, std::string overrideName);
    void resetMaterialName();
    void replaceToTargetShader(const Shader* shader);
    void revertToOriginalShader();
    /// Writes what has changed. Runs in the late update.
    void updateMaterial();

    // Bones, and the model itself where one is missing.
    Ref<SceneObject> getFishBaseBone() { return getBone(FISH_BASE_BONE_NAME); }
    Ref<SceneObject> getUkiBaseBone() { return getBone(UKI_BASE_BONE_NAME); }
    Ref<SceneObject> getUkiPositionBone() { return getBone(UKI_POSISION_BONE_NAME); }
    /// Turns the model about the vertical through a point, keeping its height.
    void rotateAroundY(float pointX, float pointZ, float angleY);

    // Bounds in the model's own space, of the skinned meshes outside "Reference".
    static Bounds calcRootLocalBounds(const SceneObject* root);
    Bounds calcCurrentLocalBounds() const { return calcRootLocalBounds(&object()); }

protected:
    void processAwake() override;
    void processInitialize() override;
    void processLateUpdate() override;

private:
    struct GlossinessValue {
        float _glossiness = 0;
        float _glossMapScale = 0;
    };
    struct MaterialFloatParameter {
        float _value = 0;
        bool _changed = false;
        bool _dirtyFlag = false;
    };
    struct MaterialColorParameter {
        Color _color{0, 0, 0, 0};
        bool _changed = false;
        bool _dirtyFlag = false;
    };

    void cloneMaterialsOnce();
    void forEachSlot(const std::function<void(FwRendererController&, int slot)>& action);

    std::optional<std::vector<Ref<Material>>> _materials;
    std::vector<std::vector<GlossinessValue>> _defaultGlossinessArray;
    std::optional<std::map<std::string, std::string, std::less<>>> _materialNameDictionary;
    bool _materialCloned = false;
    std::array<MaterialFloatParameter, 3> _materialFloatParameters{};
    std::array<MaterialColorParameter, 2> _materialColorParameters{};
    MaterialType _materialType = MaterialType::Default;
    bool _materialSetupFlag = false;
    bool _isShaderReplaced = false;
    std::map<const Material*, const Shader*> _originalShaderNameDict;
};

}  // namespace tide
