#pragma once

#include <array>

#include "engine/scene/rect_transform.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/system/fw_placement.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

class EventSystem;
class FwCamera;
class FwRubyObjectManager;
class FwSystemMaskObjectUI;
class FwSystemMaskUI;
class FwUISafeAreaPadding;
struct FwObjectConnectMessage;

/// The root of all UI: owns the seven canvases, puts panels on them, and covers the screen while it changes.
class FwUIManager final : public FwScriptSingletonBase<FwUIManager> {
public:
    using CanvasType = tide::CanvasType;

    static constexpr size_t CanvasCount = toIndex(CanvasType::Count);
    static constexpr std::array<CameraType, CanvasCount> CANVAS_CAMTYPE{
        CameraType::UI,       CameraType::SystemUI, CameraType::SystemUI, CameraType::SystemUI,
        CameraType::SystemUI, CameraType::Main,     CameraType::Front};
    /// The sibling index that leaves an object last, on top of the others.
    static constexpr int Last = -1;

    /// A scene object, given as itself or by one of its components.
    struct ObjectArg {
        ObjectArg(std::nullptr_t) {}
        ObjectArg(Ref<SceneObject> sceneObject) : object(sceneObject) {}
        ObjectArg(SceneObject* sceneObject) : object(sceneObject) {}
        ObjectArg(const Component* component) : object(component ? component->getSceneObject() : nullptr) {}
        template <std::derived_from<Component> T>
        ObjectArg(const Ref<T>& component) : ObjectArg(component.get()) {}

        Ref<SceneObject> object;
    };

    // Making panels, in a canvas's safe area or under a parent. A null template gives null.
    Ref<SceneObject> instantiate(ObjectArg source, CanvasType canvasType, int hierarchyIndex = Last);
    Ref<SceneObject> instantiate(ObjectArg source, ObjectArg parent, int hierarchyIndex = Last);
    /// The copy's T; a template without one is a problem.
    template <class T, class Place>
    Ref<T> instantiate(ObjectArg source, const Place& place, int hierarchyIndex = Last) {
        const Ref<SceneObject> made = instantiate(source, place, hierarchyIndex);
        const Ref<T> component = made ? made->getComponent<T>() : nullptr;
        if (made && !component)
            reportMissingComponent(*made, typeid(T));
        return component;
    }
    /// The copy's T, added when the template has none.
    template <class T, class Place>
    Ref<T> safeInstantiate(ObjectArg source, const Place& place, int hierarchyIndex = Last) {
        const Ref<SceneObject> made = instantiate(source, place, hierarchyIndex);
        return made ? made->safeAddComponent<T>() : nullptr;
    }
    /// From a label that has been requested, some frames from now; on the canvas itself, not in its safe area.
    void instantiateAsync(const std::string& label, CanvasType canvasType,
                          Callback<void(Ref<SceneObject>)> onInstantiated);
    void instantiateAsync(const std::string& label, ObjectArg parent, Callback<void(Ref<SceneObject>)> onInstantiated);

    // The canvases.
    void changeTree(ObjectArg target, CanvasType canvasType, int hierarchyIndex = Last,
                    bool isWorldPositionStays = false, bool notSafeArea = false);
    /// Destroys all UI that is not marked to survive a change of screen.
    void clearObject();
    /// Shows or hides every canvas but System.
    void setUIDisp(bool enable);
    bool isUIDisp() const { return _isUIDisp; }
    Ref<RectTransform> getCanvasRect(CanvasType canvasType) const { return _canvasObjects.at(toIndex(canvasType)); }
    /// The reference resolution; the canvas itself grows with the screen's shape.
    Vec2 getCanvasResolution(CanvasType canvasType) const;
    /// Whether the tutorial has lifted anything onto its canvas.
    bool checkDrawTutorialCanvas() const;
    Ref<EventSystem> getEventSystem() const { return _eventSystem; }

    Vec2 worldToLocalCanvasPoint(Vec3 worldPos, CameraType worldCamType, CanvasType canvasType) const;
    Vec2 RectTransformWorldToScreenPoint(Vec3 position, CanvasType canvasType) const;

    // The mask; see FwSystemMaskUI. A time of 0 is the clip's own.
    void registerMaskObject(FwSysDef::SceneMask sceneMask, Ref<FwSystemMaskObjectUI> maskObjectUI);
    void startMaskIn(FwSysDef::SceneMask sceneMask, bool isImmediate = false, float inTime = 0, bool force = false);
    void startMaskOut(bool isImmediate = false, float outTime = 0, bool force = false);
    bool isDuringMask() const;
    bool isEndMask() const;
    /// Whether the mask is lifting, or gone.
    bool isMaskLifting() const;

    /// The popup that survives changes of screen. The manager is not ready until it has one.
    void registerCmnPopupSystemUI(Ref<FwScriptBase> popupUI);
    Ref<FwScriptBase> getCmnPopupSystemUI() const { return _cmnPopupSystemUI; }

    void describe(Fields& fields) override;

private:
    enum class PrefabObjType { SystemMask, SystemWindow, DebugMenu, RubyObjectManager, StageMask, Count };
    static constexpr size_t ScreenCanvasCount = toIndex(CanvasType::WorldMain);

    void processAwake() override;
    bool processLoadWait() override;
    void onObjectConnect(FwObjectConnectMessage& message);

    void connectCameras();
    Ref<SceneObject> getParentOn(CanvasType canvasType, bool notSafeArea) const;
    static Ref<FwCamera> getCanvasCamera(CanvasType canvasType);
    static void reportMissingComponent(const SceneObject& made, const std::type_info& type);

    Ref<EventSystem> _eventSystem;
    std::array<Ref<RectTransform>, CanvasCount> _canvasObjects;
    std::array<Ref<SceneObject>, toIndex(PrefabObjType::Count)> _prefabObjects;
    std::array<Ref<FwUISafeAreaPadding>, ScreenCanvasCount> _safeAreaObjects;
    bool _isUIDisp = true;
    Ref<FwSystemMaskUI> _systemMaskUI;
    Ref<FwRubyObjectManager> _rubyObjectManager;
    Ref<FwScriptBase> _cmnPopupSystemUI;
};

}  // namespace tide
