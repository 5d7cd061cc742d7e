/*
 * Puts UI objects on a fixed set of canvases, each seen through the camera that CANVAS_CAMTYPE
 * pairs with it, and passes screen mask calls on to a mask object made here. Panels made directly
 * or moved between canvases end in place(), with getParentOn() choosing between a canvas and its
 * safe area. processAwake() has to run before the mask calls have any effect, because it connects
 * the cameras and then creates the mask. The manager reports itself loaded only once a common
 * popup has been registered from outside.
 */
#include "framework/ui/fw_ui_manager.h"

#include "engine/core/problems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_instantiate_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_ruby_object_manager.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/ui/fw_system_mask_ui.h"
#include "framework/ui/fw_ui_safe_area.h"

namespace tide {

TIDE_TYPE(FwUIManager);

namespace {

// The names by which the content of the tutorial canvas is told apart.
constexpr std::string_view SafeAreaName = "SafeArea";
constexpr std::string_view MessageWindowName = "Pf_Mobile_Message_ScreenW";
constexpr std::string_view LiftedCopySuffix = "Copy";

// The parent is set first because a sibling index only has meaning among the new parent's
// children. A negative index, such as Last, leaves the object where setParent() put it.
void place(SceneObject& target, Ref<SceneObject> parent, int hierarchyIndex, bool isWorldPositionStays) {
    target.setParent(parent, isWorldPositionStays);
    if (hierarchyIndex >= 0)
        target.setHierarchyIndex(hierarchyIndex);
}

// One marked script on a child is enough to keep it, while a child without scripts is destroyed,
// since none_of is true for an empty range. Only direct children are examined, so a mark deeper in
// the tree does not save the child above it.
void destroyPassingChildren(const SceneObject& parent) {
    for (const auto& child : parent.children()) {
        if (std::ranges::none_of(child->getComponents<FwScriptBase>(), &FwScriptBase::isDontDestroyScript))
            child->destroy();
    }
}

// Outside the safe area an active child counts only when its name contains the copy suffix. Inside
// it the test is reversed: any active child counts except the message window. The active state of
// the safe area object itself is not consulted, and an empty one gives false.
bool showsTutorialContent(const SceneObject& canvasChild) {
    if (canvasChild.getObjectName() != SafeAreaName)
        return canvasChild.isActive() && contains(canvasChild.getObjectName(), LiftedCopySuffix);
    return std::ranges::any_of(canvasChild.children(), [](const auto& child) {
        return child->isActive() && !contains(child->getObjectName(), MessageWindowName);
    });
}

}  // namespace

Ref<SceneObject> FwUIManager::instantiate(ObjectArg source, CanvasType canvasType, int hierarchyIndex) {
    return instantiate(source, getParentOn(canvasType, false), hierarchyIndex);
}

// A failed copy is returned as null without being placed, so callers have to test the result.
Ref<SceneObject> FwUIManager::instantiate(ObjectArg source, ObjectArg parent, int hierarchyIndex) {
    const Ref<SceneObject> made = FwInstantiateManager::Instance()->instantiate(source.object);
    if (made)
        place(*made, parent.object, hierarchyIndex, false);
    return made;
}

void FwUIManager::instantiateAsync(const std::string& label, CanvasType canvasType,
                                   Callback<void(Ref<SceneObject>)> onInstantiated) {
    instantiateAsync(label, getCanvasRect(canvasType), std::move(onInstantiated));
}

// The label, parent and callback go straight to FwAASManager. place() is not involved, which is
// why no sibling index can be given here.
void FwUIManager::instantiateAsync(const std::string& label, ObjectArg parent,
                                   Callback<void(Ref<SceneObject>)> onInstantiated) {
    FwAASManager::Instance()->instantiateAsync(label, parent.object, std::move(onInstantiated));
}

void FwUIManager::changeTree(ObjectArg target, CanvasType canvasType, int hierarchyIndex, bool isWorldPositionStays,
                             bool notSafeArea) {
    if (target.object)
        place(*target.object, getParentOn(canvasType, notSafeArea), hierarchyIndex, isWorldPositionStays);
}

// Safe areas need a pass of their own because destroyPassingChildren() looks one level down. The
// safe area objects outlast the first pass because FwUISafeAreaPadding marks itself as not to be
// destroyed when it awakes.
void FwUIManager::clearObject() {
    for (const Ref<RectTransform>& canvas : _canvasObjects)
        destroyPassingChildren(canvas->object());
    for (const Ref<FwUISafeAreaPadding>& safeArea : _safeAreaObjects)
        destroyPassingChildren(safeArea->object());
}

// The System canvas stays active because the mask and the ruby object manager are created on it;
// hiding it would take the mask away with the rest.
void FwUIManager::setUIDisp(bool enable) {
    _isUIDisp = enable;
    for (const Ref<RectTransform>& canvas : _canvasObjects) {
        if (canvas != getCanvasRect(CanvasType::System))
            canvas->object().setActive(enable);
    }
}

// The canvas object must carry a CanvasScaler, since the component is used without a test.
Vec2 FwUIManager::getCanvasResolution(CanvasType canvasType) const {
    return getCanvasRect(canvasType)->object().getComponent<CanvasScaler>()->referenceResolution;
}

bool FwUIManager::checkDrawTutorialCanvas() const {
    return std::ranges::any_of(getCanvasRect(CanvasType::Tutorial)->object().children(),
                               [](const auto& child) { return showsTutorialContent(*child); });
}

// Two cameras take part: the world camera turns the position into a screen point, then the
// canvas's own camera turns that point into the canvas's local space.
Vec2 FwUIManager::worldToLocalCanvasPoint(Vec3 worldPos, CameraType worldCamType, CanvasType canvasType) const {
    const Vec2 screenPoint = FwCameraManager::Instance()->getFwCamera(worldCamType)->worldToScreenPoint(worldPos);
    // The canvas's camera may have moved since the last frame.
    getCanvasRect(canvasType)->object().getComponent<Canvas>()->fitToCamera();
    return getCanvasCamera(canvasType)->screenPointToLocalPointInRectangle(getCanvasRect(canvasType), screenPoint);
}

Vec2 FwUIManager::RectTransformWorldToScreenPoint(Vec3 position, CanvasType canvasType) const {
    return getCanvasCamera(canvasType)->RectTransformWorldToScreenPoint(position);
}

// A registration that arrives while there is no system mask is dropped, not kept for later, so
// mask objects must register after processAwake() has created it.
void FwUIManager::registerMaskObject(FwSysDef::SceneMask sceneMask, Ref<FwSystemMaskObjectUI> maskObjectUI) {
    if (_systemMaskUI)
        _systemMaskUI->registerMaskObject(sceneMask, maskObjectUI);
}

void FwUIManager::startMaskIn(FwSysDef::SceneMask sceneMask, bool isImmediate, float inTime, bool force) {
    if (_systemMaskUI)
        _systemMaskUI->startMaskIn(sceneMask, isImmediate, inTime, force);
}

void FwUIManager::startMaskOut(bool isImmediate, float outTime, bool force) {
    if (_systemMaskUI)
        _systemMaskUI->startMaskOut(isImmediate, outTime, force);
}

bool FwUIManager::isDuringMask() const {
    return _systemMaskUI && _systemMaskUI->isDuringMask();
}

// Without a system mask this and isMaskLifting() answer true while isDuringMask() answers false,
// so code that waits for the mask to finish is not held up forever.
bool FwUIManager::isEndMask() const {
    return !_systemMaskUI || _systemMaskUI->isEndMask();
}

bool FwUIManager::isMaskLifting() const {
    return !_systemMaskUI || _systemMaskUI->isMaskLifting();
}

// The popup is marked to survive clearObject() and starts hidden. Passing null clears the
// registration, after which processLoadWait() gives false again. A popup that is replaced keeps
// its mark.
void FwUIManager::registerCmnPopupSystemUI(Ref<FwScriptBase> popupUI) {
    _cmnPopupSystemUI = popupUI;
    if (popupUI) {
        popupUI->setDontDestroyScript(true);
        popupUI->setSceneObjectActive(false);
    }
}

// The arrays are read by position: canvases and safe areas follow the order of CanvasType, prefabs
// that of PrefabObjType. Reordering either enum therefore changes which object each entry means.
void FwUIManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields.required("_eventSystem", _eventSystem).required("_canvasObjects", _canvasObjects);
    fields.required("_safeAreaObjects", _safeAreaObjects)("_prefabObjects", _prefabObjects);
}

void FwUIManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&FwUIManager::onObjectConnect);
    connectCameras();
    const auto prefab = [this](PrefabObjType type) { return _prefabObjects[toIndex(type)]; };
    _systemMaskUI = instantiate<FwSystemMaskUI>(prefab(PrefabObjType::SystemMask), CanvasType::System);
    _rubyObjectManager = instantiate<FwRubyObjectManager>(prefab(PrefabObjType::RubyObjectManager), CanvasType::System);
    // A missing part is reported but does not stop the awakening; the mask methods test for null
    // for this reason.
    if (!_systemMaskUI || !_rubyObjectManager)
        Problems::report("{}: the system mask or the ruby object manager is missing", object().getPath());
    safeAddComponent<FwUIInstManager>();
}

// The popup is tested by itself because it comes from outside, at a time this class does not
// control, whereas the other two parts are made in processAwake().
bool FwUIManager::processLoadWait() {
    const std::array<Ref<FwScriptBase>, 3> parts{_systemMaskUI, _rubyObjectManager, _cmnPopupSystemUI};
    return FwScriptSingletonBase::processLoadWait() && _cmnPopupSystemUI && isScriptsReady(parts);
}

// Connectors of other types are ignored. A UI object goes last on the canvas itself, not in its
// safe area, and keeps its world position.
void FwUIManager::onObjectConnect(FwObjectConnectMessage& message) {
    const FwSceneObjectConnector* connector = message.objectConnector.get();
    if (connector && connector->getConnectObjectType() == FwSceneObjectConnector::ConnectObjectType::UI)
        changeTree(message.targetSceneObject, connector->getCanvasType(), Last, true, true);
}

// Each canvas entry must have a Canvas component. The camera is assigned before fitToCamera(),
// which needs to know what to fit to.
void FwUIManager::connectCameras() {
    for (size_t index = 0; index < CanvasCount; ++index) {
        const Ref<Canvas> canvas = _canvasObjects[index]->object().getComponent<Canvas>();
        canvas->camera = getCanvasCamera(static_cast<CanvasType>(index))->getCamera();
        canvas->fitToCamera();
    }
}

// Canvas types from WorldMain on have no safe area, so they get the canvas even when notSafeArea
// is false. The comparison also keeps the index inside _safeAreaObjects, which has exactly
// ScreenCanvasCount entries.
Ref<SceneObject> FwUIManager::getParentOn(CanvasType canvasType, bool notSafeArea) const {
    const bool usesSafeArea = !notSafeArea && toIndex(canvasType) < ScreenCanvasCount;
    return usesSafeArea ? _safeAreaObjects[toIndex(canvasType)]->getSceneObject()
                        : getCanvasRect(canvasType)->getSceneObject();
}

// CanvasType::Count is not a valid argument: its index is one past the end of the table, and at()
// rejects it.
Ref<FwCamera> FwUIManager::getCanvasCamera(CanvasType canvasType) {
    return FwCameraManager::Instance()->getFwCamera(CANVAS_CAMTYPE.at(toIndex(canvasType)));
}

// Called by the typed instantiate(). The copy is not destroyed: it stays under its parent although
// the caller receives null.
void FwUIManager::reportMissingComponent(const SceneObject& made, const std::type_info& type) {
    Problems::report("{} has no {}", made.getObjectName(), typeName(type));
}

}  // namespace tide
