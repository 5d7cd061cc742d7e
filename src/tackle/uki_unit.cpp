/*
 * Adds to the base float a light that shares its visibility, battle effects chosen by the rod's
 * element, and a question to the fish before landing.
 */
#include "tackle/uki_unit.h"

#include "engine/core/types.h"
#include "messages/play/float_messages.h"
#include "player_data/rules/app_story_element.h"
#include "tackle/player_effect_loader.h"

namespace tide {

namespace {
constexpr float LightScale = 7.5f;
/// Below every fish, so that they swim through the light rather than under it.
constexpr float LightDepth = -240;
}  // namespace

TIDE_TYPE(UkiUnit);

AppDef::FishingElement UkiUnit::getRodFishingElement() const {
    return AppStoryElement::getRod2FishingElement(getStoryRodID());
}

void UkiUnit::jointEffectObject(Ref<FwModelBase> model) {
    if (_effObj || !model)
        return;
    _effObj = model;
    model->setLocalScale(LightScale);
    if (const Ref<SceneObject> mesh = model->object().findChildRecursion("Mesh_FloatLight0"))
        mesh->setPositionY(LightDepth);
    // The light moves with the bone but takes neither its rotation nor its scale, so it keeps its
    // own size and direction.
    attach("bone_Root", model->getSceneObject(), {.isRotationEnabled = false, .isScaleEnabled = false});
}

void UkiUnit::setDrawFlag(bool isDraw) {
    UkiBase::setDrawFlag(isDraw);
    if (_effObj)
        _effObj->setDrawFlag(isDraw);
}

// Destroys the light alone, not the float. The reference is cleared first, so a second call does
// nothing.
void UkiUnit::CallDestroy() {
    if (const Ref<FwModelBase> light = std::exchange(_effObj, nullptr))
        light->destroySelfSceneObject();
}

void UkiUnit::processAwake() {
    _debugModeFlag = false;
    UkiBase::processAwake();
}

void UkiUnit::driveEffect() {
    // The exchange records the new state while comparing the old one, so an effect starts or stops
    // only on a change. Outside battle mode nothing is recorded.
    if (!isBattleMode() || std::exchange(_oldState, getState()) == getState())
        return;
    if (getState() == State::Move)
        playEffectJoint(PlayerEffectLoader::getUkiThrowEffID(getRodFishingElement()));
    else if (waitUntilCaught() && !isHit())
        playEffectJoint(PlayerEffectLoader::getUkiFloatEffID(getRodFishingElement()));
    else
        stopEffect(false);
}

bool UkiUnit::sendCheckFishMessage() {
    return FwMessage::ask(AppUki2FishPermissionMessage(getPlayerIndex(), this)).result > 0;
}

}  // namespace tide
