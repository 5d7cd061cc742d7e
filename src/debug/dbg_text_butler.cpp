/*
 * Keeps short-lived notes for developers, each a scene object that destroys itself when its time
 * runs out or it has no words. A world point is turned into screen fractions once, at creation, so
 * a note does not follow a moving camera.
 */
#include "debug/dbg_text_butler.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/scene/fw_scene_controller_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(DbgTextButler);

Ref<SceneObject> ButlerProcBase::findRoot() {
    const Ref<FwSceneControllerManager> controllers = FwSceneControllerManager::Instance();
    return controllers ? Ref<SceneObject>(&controllers->object()) : nullptr;
}

void ButlerProcBase::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void ButlerProcBase::processUpdate() {
    FwScriptBase::processUpdate();
    // The count stops at the first value of zero or less, and a note given no time ends at its
    // first update.
    if (_timer > 0)
        _timer -= FwGameTime::getDeltaTime();
}

Ref<DbgTextButler> DbgTextButler::createWorldText(float time, Vec3 worldPos, std::optional<std::string> text) {
    const Ref<SceneObject> root = findRoot();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    // These checks come before the object is created, so a refused note leaves nothing in the
    // scene.
    if (!text || !root || !ui)
        return nullptr;
    const Ref<SceneObject> note = SceneObject::create("DbgTextButler");
    note->setParent(root);
    const Ref<DbgTextButler> butler = note->addComponent<DbgTextButler>();
    const Vec2 local = ui->worldToLocalCanvasPoint(worldPos, CameraType::Front, CanvasType::Front);
    const Ref<RectTransform> canvas = ui->getCanvasRect(CanvasType::System);
    const Ref<CanvasScaler> system = canvas ? canvas->object().getComponent<CanvasScaler>() : nullptr;
    const Vec2 size = system ? system->referenceResolution : CanvasScaler().referenceResolution;
    // The canvas point is measured from the centre with y upwards, the fractions from the top left
    // with y downwards. On a 1000 by 500 canvas, (250, 125) becomes (0.75, 0.25).
    butler->setDbgTextButler(time, (local.x + size.x / 2) / size.x, (size.y / 2 - local.y) / size.y, std::move(text));
    return butler;
}

void DbgTextButler::setDbgTextButler(float time, float x, float y, std::optional<std::string> text) {
    setTimer(time);
    _pos = {x, y};
    _st = std::move(text);
}

void DbgTextButler::processUpdate() {
    // The timer runs down first, so the check below sees this frame's time.
    ButlerProcBase::processUpdate();
    if (isFinishTimer() || !_st)
        object().destroy();
}

}  // namespace tide
