#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// Guarded access to one renderer and its materials. With the renderer gone, a slot out of range or empty, or a
/// property that the shader lacks, a call does nothing or answers a neutral value.
class FwRendererController {
public:
    using RenderingMode = tide::RenderingMode;

    explicit FwRendererController(Ref<Renderer> renderer);

    // Visibility, layer and sorting.
    /// Shows the renderer only if setRendererEnable has not switched it off.
    void setDrawFlag(bool isDraw);
    void setRendererEnable(bool enabled);
    bool isRendererEnable() const { return _renderer && _renderer->isEnabled(); }
    bool isRendererVisible() const { return _renderer && _renderer->isVisible(); }
    void setActive(bool isActive);
    template <class Layer>
    void setLayer(Layer layer) {
        if (_selfTransform)
            _selfTransform->setLayer(layer);
    }
    void changeSortingLayer(std::string_view name);
    void changeSortingOrder(int order) { set(&Renderer::sortingOrder, order); }
    void setShadowCastingMode(ShadowCastingMode mode) { set(&Renderer::shadowCastingMode, mode); }
    void setReceiveShadows(bool enable) { set(&Renderer::receiveShadows, enable); }
    void setLightProbeUsage(ProbeUsage usage) { set(&Renderer::lightProbeUsage, usage); }
    void setReflectionProbeUsage(ProbeUsage usage) { set(&Renderer::reflectionProbeUsage, usage); }
    void setUpdateWhenOffscreen(bool enable);

    // The renderer and its object.
    template <class T = Renderer>
    Ref<T> getRenderer() const {
        return _renderer.as<T>();
    }
    Ref<SceneObject> getTransform() const { return _selfTransform; }
    Vec3 getPosition() const { return _selfTransform ? _selfTransform->getPosition() : Vec3(0); }
    std::string_view getObjectName() const;
    template <class T>
    Ref<T> addComponent() {
        return _selfTransform ? _selfTransform->addComponent<T>() : nullptr;
    }
    template <class T>
    Ref<T> safeAddComponent() {
        return _selfTransform ? _selfTransform->safeAddComponent<T>() : nullptr;
    }

    // Material slots. A material is shared with other models until cloneAllMaterial.
    bool existSharedMaterial(int matIndex) const { return bool(getSharedMaterial(matIndex)); }
    Ref<Material> getSharedMaterial(int matIndex) const;
    int getSharedMaterialCount() const { return int(materials().size()); }
    void setSharedMaterial(int matIndex, Ref<Material> material);
    /// Gives every slot a copy of its material as it is now, and destroys the earlier copies.
    void cloneAllMaterial();
    void destroyClonedMaterials() { _clonedMaterials.clear(); }

    // The slots as they were when the controller was made. An empty one has no name.
    int getDefaultMaterialCount() const { return int(_defaultMaterialNames.size()); }
    const std::vector<std::string>& getDefaultMaterialNames() const { return _defaultMaterialNames; }
    /// The first slot whose name contains the text, or -1.
    int getDefaultMaterialIndexByMatName(std::string_view matName) const;
    const std::vector<RenderingMode>& getDefaultRenderingMode() const { return _defaultRenderingModeArray; }

    // Shaders and blending.
    void setRenderQueue(int matIndex, int renderQueue);
    void setShader(int matIndex, const Shader* shader);
    void setShaderAtFind(int matIndex, std::string_view shaderName) { setShader(matIndex, Shader::find(shaderName)); }
    void setShaderAll(const Shader* shader);
    /// Looks every slot's shader up again by its name.
    void resetShader();
    void setEnableKeyword(int matIndex, std::string_view keyword, bool isEnabled);
    void setEnableKeywordAllMaterial(std::string_view keyword, bool isEnabled);
    void changeRenderingMode(RenderingMode renderingMode);
    static void changeRenderingMode(Ref<Material> material, RenderingMode renderingMode);
    void changeRenderingModeDefault();

    // Properties, by id or by name.
    void getPropertyBlock(PropertyBlock& properties) const;
    void setPropertyBlock(const PropertyBlock& properties) { set(&Renderer::propertyBlock, properties); }
    bool hasProperty(int matIndex, PropertyId id) const { return materialWith(matIndex, id) != nullptr; }
    /// On every slot.
    void setFloat(PropertyId id, float value);
    void setFloat(int matIndex, PropertyId id, float value);
    float getFloat(int matIndex, PropertyId id) const;
    void setInt(int matIndex, PropertyId id, float value) { setFloat(matIndex, id, value); }
    int getInt(int matIndex, PropertyId id) const { return int(getFloat(matIndex, id)); }
    void setColor(int matIndex, PropertyId id, const Color& color);
    /// White where there is no such property.
    Color getColor(int matIndex, PropertyId id) const;
    void setMainTexture(int matIndex, Ref<Texture> texture) { setTexture(matIndex, Property::MainTex, texture); }
    void setTexture(int matIndex, PropertyId id, Ref<Texture> texture);
    void setTextureOffset(int matIndex, PropertyId id, Vec2 offset);
    void setTextureOffset(int matIndex, PropertyId id, float x, float y) { setTextureOffset(matIndex, id, {x, y}); }
    void scrollTextureOffset(int matIndex, PropertyId id, float addOfsX, float addOfsY, bool isRepeat);

    // The renderer's own copy of its mesh, made when it is first asked for.
    /// The component that holds the mesh: the renderer itself, if it is of a kind that has one.
    Ref<MeshRenderer> getMeshFilter() const { return getRenderer<MeshRenderer>(); }
    Ref<Mesh> getMesh();
    Bounds getBounds();
    void setBounds(const Bounds& bounds);
    void setBounds(Vec3 center, Vec3 size) { setBounds({center, size}); }
    void setBoundsCenter(Vec3 center) { setBounds(center, getBounds().size); }
    void setBoundsSize(Vec3 size) { setBounds(getBounds().center, size); }
    void destroyClonedMesh() { _clonedMesh.reset(); }

private:
    template <class T>
    void set(T Renderer::*member, const T& value) {
        if (_renderer)
            (*_renderer).*member = value;
    }
    std::span<Ref<Material>> materials() const;
    Material* materialWith(int matIndex, PropertyId id) const;

    Ref<Renderer> _renderer;
    Ref<SceneObject> _selfTransform;
    bool _isRendererEnable = false;
    std::vector<RenderingMode> _defaultRenderingModeArray;
    std::vector<std::string> _defaultMaterialNames;
    std::unique_ptr<Mesh> _clonedMesh;
    std::vector<std::unique_ptr<Material>> _clonedMaterials;
};

/// Brings a texture offset that has just moved at this speed back into 0..1: by wrapping, or else by stopping it.
float adjustUVOffset(float uvSpeed, float uvOffset, bool isRepeat);
/// The offset after one such move on both axes.
Vec2 scrollUVOffset(Vec2 uvOffset, Vec2 step, bool isRepeat);

}  // namespace tide
