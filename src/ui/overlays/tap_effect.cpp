/*
 * Plays a particle at each new touch, once the particle tables and then the effect itself have
 * loaded. The touch message only triggers it; the position is read from the touch manager.
 */
#include "ui/overlays/tap_effect.h"

#include "data/particles/particle_acc.h"
#include "data/tables/system/particle_tables.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/render/fw_camera_manager.h"

namespace tide {

void TapEffect::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&TapEffect::callbackTouchMessage);
}

bool TapEffect::processPreLoadWait() {
    return DataTableParticleLoader::isLoadFinishAllData();
}

void TapEffect::processLoad() {
    ParticleAcc::load(ParticleId::CmnTapEffect, true);
}

bool TapEffect::processLoadWait() {
    return ParticleAcc::isParticleLoadFinish();
}

void TapEffect::callbackTouchMessage(FwTouchMessage& message) {
    // Touches that come before the effect has loaded are dropped.
    if (message.msgType == FwTouchMessage::MsgType::Touched && isScriptReady())
        PlayEffect(FwTouchManager::Instance()->getTouchPosition(0));
}

void TapEffect::PlayEffect(Vec2 screenPosition) const {
    const Camera& camera = *FwCameraManager::Instance()->getFwCamera(CameraType::SystemUI)->getCamera();
    // One unit beyond the near plane, so that the burst is inside the camera's view and not
    // clipped. The camera's rotation below turns it to face the screen.
    const Vec3 position = camera.screenToWorldPoint({screenPosition, camera.nearClipPlane + 1});
    const uint32_t handle = ParticleAcc::playParticleByParticleId(
        ParticleId::CmnTapEffect, position, camera.object().getLocalRotation(), FwLayer::Layer::FwSystemUI);
    ParticleAcc::setParticlePauseNG(handle, true);
}

}  // namespace tide
