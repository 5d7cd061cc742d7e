/*
 * Wraps one renderer so that callers can change its visibility, materials and mesh without
 * checking for null. Calls on a material go through getSharedMaterial or materialWith, which turn
 * a bad slot into null, and then do nothing. Materials stay shared until cloneAllMaterial is
 * called, whereas the mesh is copied by the first getMesh, which the bounds methods also use. The
 * controller owns both kinds of copy, so it has to outlive their use by the renderer.
 */
#include "framework/media/render/fw_renderer_controller.h"

#include <algorithm>
#include <cmath>

namespace tide {

// Only the edge that the movement heads for is handled, so a zero speed returns the offset
// unchanged, even outside 0..1.
float adjustUVOffset(float uvSpeed, float uvOffset, bool isRepeat) {
    // Wrapping gives a result above 0 and up to 1: 1.25 - ceil(0.25) = 0.25, while 2 becomes 1.
    if (uvSpeed > 0 && uvOffset > 1)
        return isRepeat ? uvOffset - std::ceil(uvOffset - 1) : 1;
    // Going down, -0.25 - floor(-0.25) = 0.75, and -1 becomes 0, not 1.
    if (uvSpeed < 0 && uvOffset < 0)
        return isRepeat ? uvOffset - std::floor(uvOffset) : 0;
    return uvOffset;
}

Vec2 scrollUVOffset(Vec2 uvOffset, Vec2 step, bool isRepeat) {
    const Vec2 moved = uvOffset + step;
    // Each axis is judged by its own step: from {0.9, 0.2} a step of {0.2, 0} gives about {0.1,
    // 0.2}, or {1, 0.2} without repeat.
    return {adjustUVOffset(step.x, moved.x, isRepeat), adjustUVOffset(step.y, moved.y, isRepeat)};
}

// The enabled state found here becomes the controller's own flag. A renderer that starts disabled
// is therefore not shown by setDrawFlag until setRendererEnable(true) is called.
FwRendererController::FwRendererController(Ref<Renderer> renderer)
    : _renderer(renderer),
      _selfTransform(renderer ? renderer->getSceneObject() : nullptr),
      _isRendererEnable(isRendererEnable()) {
    // Both lists get an entry for each slot, empty ones too, so that their indices match the slot
    // numbers.
    for (const Ref<Material>& material : materials()) {
        const bool hasMode = material && material->hasProperty(Property::Mode);
        _defaultMaterialNames.push_back(material ? material->getName() : "");
        _defaultRenderingModeArray.push_back(hasMode ? RenderingMode(material->getInt(Property::Mode))
                                                     : RenderingMode::None);
    }
}

void FwRendererController::setDrawFlag(bool isDraw) {
    if (_renderer)
        _renderer->setEnabled(isDraw && _isRendererEnable);
}

void FwRendererController::setRendererEnable(bool enabled) {
    // The flag comes first because setDrawFlag combines it with its argument.
    _isRendererEnable = enabled;
    setDrawFlag(enabled);
}

void FwRendererController::setActive(bool isActive) {
    if (_renderer)
        _renderer->object().setActive(isActive);
}

void FwRendererController::changeSortingLayer(std::string_view name) {
    if (_renderer)
        _renderer->setSortingLayerName(name);
}

void FwRendererController::setUpdateWhenOffscreen(bool enable) {
    if (const auto skinned = getRenderer<SkinnedMeshRenderer>())
        skinned->updateWhenOffscreen = enable;
}

std::string_view FwRendererController::getObjectName() const {
    return _selfTransform ? std::string_view(_selfTransform->getObjectName()) : std::string_view();
}

// The span covers the renderer's own list, so assigning to an element changes the slot itself.
std::span<Ref<Material>> FwRendererController::materials() const {
    return _renderer ? std::span(_renderer->sharedMaterials) : std::span<Ref<Material>>();
}

Material* FwRendererController::materialWith(int matIndex, PropertyId id) const {
    Material* material = getSharedMaterial(matIndex).get();
    return material && material->hasProperty(id) ? material : nullptr;
}

Ref<Material> FwRendererController::getSharedMaterial(int matIndex) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return _renderer && matIndex >= 0 ? _renderer->sharedMaterial(size_t(matIndex)) : nullptr;
}

void FwRendererController::setSharedMaterial(int matIndex, Ref<Material> material) {
    if (matIndex >= 0 && matIndex < getSharedMaterialCount())
        materials()[size_t(matIndex)] = material;
}

void FwRendererController::cloneAllMaterial() {
    // The earlier copies may be what the slots hold, so they go only once they have been copied in turn.
    std::vector<std::unique_ptr<Material>> copies;
    // Each filled slot gets a separate copy, even where two share a material. Empty slots are
    // skipped, so positions in the list of copies need not match slot numbers.
    for (Ref<Material>& slot : materials())
        if (slot)
            slot = copies.emplace_back(slot->clone()).get();
    _clonedMaterials = std::move(copies);
}

// Searches the names recorded at construction, so materials replaced since then do not count;
// unnamed entries are passed over.
int FwRendererController::getDefaultMaterialIndexByMatName(std::string_view matName) const {
    const auto found = std::ranges::find_if(
        _defaultMaterialNames, [&](const std::string& name) { return !name.empty() && contains(name, matName); });
    return found == _defaultMaterialNames.end() ? -1 : int(found - _defaultMaterialNames.begin());
}

void FwRendererController::setRenderQueue(int matIndex, int renderQueue) {
    if (const auto material = getSharedMaterial(matIndex))
        material->setRenderQueue(renderQueue);
}

void FwRendererController::setShader(int matIndex, const Shader* shader) {
    if (const auto material = getSharedMaterial(matIndex); material && shader)
        material->setShader(*shader);
}

void FwRendererController::setShaderAll(const Shader* shader) {
    for (int slot = 0; slot < getSharedMaterialCount(); ++slot)
        setShader(slot, shader);
}

void FwRendererController::resetShader() {
    for (int slot = 0; slot < getSharedMaterialCount(); ++slot)
        if (const auto material = getSharedMaterial(slot))
            setShaderAtFind(slot, material->shader().name);
}

void FwRendererController::setEnableKeyword(int matIndex, std::string_view keyword, bool isEnabled) {
    if (const auto material = getSharedMaterial(matIndex))
        material->setKeyword(keyword, isEnabled);
}

void FwRendererController::setEnableKeywordAllMaterial(std::string_view keyword, bool isEnabled) {
    for (int slot = 0; slot < getSharedMaterialCount(); ++slot)
        setEnableKeyword(slot, keyword, isEnabled);
}

void FwRendererController::changeRenderingMode(RenderingMode renderingMode) {
    for (const Ref<Material>& material : materials())
        changeRenderingMode(material, renderingMode);
}

void FwRendererController::changeRenderingMode(Ref<Material> material, RenderingMode renderingMode) {
    if (material)
        material->setRenderingMode(renderingMode);
}

void FwRendererController::changeRenderingModeDefault() {
    // Slots whose shader had no Mode property are set to None. If the renderer has fewer slots by
    // now, the surplus entries meet a null material and are skipped.
    for (size_t slot = 0; slot < _defaultRenderingModeArray.size(); ++slot)
        changeRenderingMode(getSharedMaterial(int(slot)), _defaultRenderingModeArray[slot]);
}

void FwRendererController::getPropertyBlock(PropertyBlock& properties) const {
    if (_renderer)
        properties = _renderer->propertyBlock;
}

void FwRendererController::setFloat(PropertyId id, float value) {
    for (int slot = 0; slot < getSharedMaterialCount(); ++slot)
        setFloat(slot, id, value);
}

void FwRendererController::setFloat(int matIndex, PropertyId id, float value) {
    if (Material* material = materialWith(matIndex, id))
        material->setFloat(id, value);
}

float FwRendererController::getFloat(int matIndex, PropertyId id) const {
    const Material* material = materialWith(matIndex, id);
    // 0 may be a stored value or stand for a missing property; hasProperty tells them apart.
    return material ? material->getFloat(id) : 0;
}

void FwRendererController::setColor(int matIndex, PropertyId id, const Color& color) {
    if (Material* material = materialWith(matIndex, id))
        material->setColor(id, color);
}

Color FwRendererController::getColor(int matIndex, PropertyId id) const {
    const Material* material = materialWith(matIndex, id);
    return material ? material->getColor(id) : Color{};
}

void FwRendererController::setTexture(int matIndex, PropertyId id, Ref<Texture> texture) {
    if (Material* material = materialWith(matIndex, id))
        material->setTexture(id, texture);
}

void FwRendererController::setTextureOffset(int matIndex, PropertyId id, Vec2 offset) {
    if (const auto material = getSharedMaterial(matIndex))
        material->setTextureOffset(id, offset);
}

void FwRendererController::scrollTextureOffset(int matIndex, PropertyId id, float addOfsX, float addOfsY,
                                               bool isRepeat) {
    // The position is kept in the material itself, so calls through several controllers add up on
    // a shared material.
    if (const auto material = getSharedMaterial(matIndex))
        material->setTextureOffset(id, scrollUVOffset(material->getTextureOffset(id), {addOfsX, addOfsY}, isRepeat));
}

Ref<Mesh> FwRendererController::getMesh() {
    const Ref<MeshRenderer> holder = getMeshFilter();
    // The first call swaps the holder's mesh for a copy, so that changes to the bounds do not
    // reach other models.
    if (!_clonedMesh && holder && holder->sharedMesh) {
        _clonedMesh = holder->sharedMesh->clone();
        holder->sharedMesh = _clonedMesh.get();
    }
    return _clonedMesh.get();
}

Bounds FwRendererController::getBounds() {
    const Ref<Mesh> mesh = getMesh();
    return mesh ? mesh->bounds() : Bounds{};
}

void FwRendererController::setBounds(const Bounds& bounds) {
    if (const Ref<Mesh> mesh = getMesh())
        mesh->setBounds(bounds);
}

}  // namespace tide
