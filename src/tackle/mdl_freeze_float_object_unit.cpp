/*
 * Shows an ice model over a float and swaps its texture as it is struck. startIn stores the float
 * and enters In, whose handler passes straight on to Stay, where the model copies the float's
 * position. startOut enters Out, whose handler hides the model and moves to End. The state
 * handlers run from processUpdate, and the following is done in processLastUpdate, so both update
 * types are switched on.
 */
#include "tackle/mdl_freeze_float_object_unit.h"

#include "data/particles/particle_acc.h"
#include "framework/media/assets/fw_asset_request.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "tackle/tackle_assets.h"

namespace tide {

namespace {
constexpr float CrackedAtOrBelow = 0.5f;
}  // namespace

TIDE_TYPE(MdlFreezeFloatObjectUnit);
TIDE_TYPE(MdlFreezeLineObjectUnit);

void MdlFreezeFloatObjectUnit::processAwake() {
    FwModelBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MdlFreezeFloatObjectUnit::stateIn});
    _stateCtrl.registerState(State::Out, {this, &MdlFreezeFloatObjectUnit::stateOut});
    setSceneObjectActive(false);
}

void MdlFreezeFloatObjectUnit::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LastUpdate, true);
    setSceneObjectActive(false);
    const Ref<Renderer> renderer = object().getComponentInChildren<Renderer>(true);
    if (renderer && !renderer->sharedMaterials.empty())
        _texMat = renderer->sharedMaterials.front().get();
}

void MdlFreezeFloatObjectUnit::startIn(Ref<SceneObject> uki) {
    _ukiTransPtr = uki;
    setSceneObjectActive(true);
    // Forced, because the texture type may already be Normal from an earlier use and the check for
    // equal types would skip it.
    changeTex(TexType::Normal, true);
    _stateCtrl.changeState(State::In);
}

void MdlFreezeFloatObjectUnit::startOut(bool /*isImmediate*/) {
    _stateCtrl.changeState(State::Out);
}

void MdlFreezeFloatObjectUnit::Attack(float rate) {
    if (_playAnim && _playAnim->getAnimationClipCount() > 0)
        _playAnim->play(0);
    // The rate is clamped first, so 1.4 counts as 1. Exactly 0.5 shows the cracks, and a later
    // blow above 0.5 brings back the unbroken texture.
    changeTex(std::clamp(rate, 0.f, 1.f) <= CrackedAtOrBelow ? TexType::Break : TexType::Normal);
}

void MdlFreezeFloatObjectUnit::changeTex(TexType type, bool force) {
    if (!_texMat || type >= TexType::Count || (type == _texType && !force))
        return;
    // The type is recorded even when its texture is not set; the material then keeps the image it
    // had.
    _texType = type;
    if (const Ref<Texture> texture = _texArr[size_t(type)])
        _texMat->setMainTexture(texture);
}

void MdlFreezeFloatObjectUnit::initAnimResource(const FwAssetRequest& request) {
    // Only the first request that gets an animator counts; later ones leave its clips alone.
    if (_playAnim)
        return;
    _playAnim = safeAddComponent<FwPlayableAnimator>();
    if (_playAnim)
        _playAnim->setAnimClips(clipsOf(&request));
}

void MdlFreezeFloatObjectUnit::playEffect(ParticleId particle) {
    // Plays at the ice's own position, and only once startIn has been given a float.
    if (_ukiTransPtr)
        ParticleAcc::playParticleByParticleId(particle, getLocalPosition(), FwLayer::Layer::FwFront);
}

void MdlFreezeFloatObjectUnit::processUpdate() {
    FwModelBase::processUpdate();
    _stateCtrl.update();
}

void MdlFreezeFloatObjectUnit::processLastUpdate() {
    FwModelBase::processLastUpdate();
    if (_stateCtrl.checkCurrentState(State::Stay) && _ukiTransPtr)
        setLocalPosition(_ukiTransPtr->getLocalPosition());
}

void MdlFreezeFloatObjectUnit::stateIn(int /*step*/) {
    _stateCtrl.changeState(State::Stay);
}

void MdlFreezeFloatObjectUnit::stateOut(int /*step*/) {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
