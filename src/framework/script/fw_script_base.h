#pragma once

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/message/fw_message.h"
#include "framework/script/fw_script_def.h"

namespace tide {

/// Base of every component that the framework drives. It is brought through a loading sequence, each step of which may
/// wait for frames, and is then called in the update phases that it has switched on. Both go on while it is hidden.
class FwScriptBase : public Component, public PoseShorthands<FwScriptBase> {
public:
    TIDE_MEMBER_ENUM(ScriptProcess, int32_t, Started, PreLoad, PreLoadWait, Load, LoadWait, Preparation, Initialize,
                     Update);

    // Identity and kind. The kind is usually set in processAwake.
    uint32_t getScriptUniqueId() const { return _scriptUniqueId; }
    ScriptKind getScriptKind() const { return _scriptKind; }
    void setScriptKind(ScriptKind kind);

    // Loading.
    ScriptProcess getScriptProcess() const { return _scriptProcess; }
    bool isPreLoadFinish() const { return _scriptProcess > ScriptProcess::PreLoadWait; }
    bool isScriptLoadFinish() const { return _scriptProcess > ScriptProcess::LoadWait; }
    bool isScriptReady() const { return _scriptProcess == ScriptProcess::Update; }
    /// Whether every script of a list of Refs is ready; null entries count as ready.
    template <class Scripts>
    static bool isScriptsReady(const Scripts& scripts) {
        return std::ranges::all_of(scripts, [](const auto& script) { return !script || script->isScriptReady(); });
    }

    /// Switches a phase on or off, from the next time that phase begins.
    void setUpdateFlag(UpdateType type, bool isOn);
    bool isUpdateFlagOn(UpdateType type) const { return _updateFlag & FwScriptDef::updateTypeToFlag(type); }
    int getRegisterUpdateMethodCount() const;

    // Pauses are counted. A paused script still loads; only its phases are skipped.
    bool isPaused() const { return _pauseCount > 0; }
    void pauseScript(bool isPause);
    /// Clears the count, and answers whether the script was paused.
    virtual bool forceResumePause();
    /// Makes the script immune to pauses.
    virtual void setPauseNG(bool isNG);
    bool isPauseNG() const { return _isPauseNG; }

    /// Such a script is left alone by the clean-up between screens.
    void setDontDestroyScript(bool enable) { _isDontDestroyScript = enable; }
    bool isDontDestroyScript() const { return _isDontDestroyScript; }

    // The script's scene object.
    void setSceneObjectActive(bool isActive);
    bool isSceneObjectActive() const { return object().isActive(); }
    bool isActiveInHierarchy() const { return object().isActiveInHierarchy(); }
    const std::string& getSceneObjectName() const { return object().getObjectName(); }
    virtual void setSceneObjectName(std::string name) { object().setObjectName(std::move(name)); }
    int getSceneObjectLayer() const { return object().getLayer(); }
    virtual void setSceneObjectLayer(int layer) { object().setLayer(layer); }
    template <class Layer>
    requires std::is_enum_v<Layer>
    void setSceneObjectLayer(Layer layer) { setSceneObjectLayer(static_cast<int>(layer)); }
    void destroySelfSceneObject() { object().destroy(); }

    Ref<SceneObject> getParent() const { return object().getParent(); }
    void setParent(Ref<SceneObject> parent, bool keepWorldPosition = false) {
        object().setParent(parent, keepWorldPosition);
    }
    void addChild(Ref<SceneObject> child, bool keepWorldPosition = false) {
        object().addChild(child, keepWorldPosition);
    }
    Ref<SceneObject> getChild(int index) const { return object().getChild(index); }
    int getTransformChildCount() const { return object().getChildCount(); }
    int getHierarchyIndex() const { return object().getHierarchyIndex(); }
    void setHierarchyIndex(int index) { object().setHierarchyIndex(index); }

    template <class T>
    Ref<T> addComponent() {
        return object().addComponent<T>();
    }
    template <class T>
    Ref<T> safeAddComponent() {
        return object().safeAddComponent<T>();
    }
    template <class T>
    Ref<T> getComponent() const {
        return object().getComponent<T>();
    }

    // The pose. The per-axis forms of PoseShorthands go through these, so overriding a pair redirects them all.
    using PoseShorthands::setLocalPosition;
    using PoseShorthands::setLocalScale;
    using PoseShorthands::setPosition;
    virtual Vec3 getPosition() const { return object().getPosition(); }
    virtual void setPosition(Vec3 position) { object().setPosition(position); }
    virtual Vec3 getLocalPosition() const { return object().getLocalPosition(); }
    virtual void setLocalPosition(Vec3 position) { object().setLocalPosition(position); }
    Quat getRotation() const { return object().getRotation(); }
    void setRotation(Quat rotation) { object().setRotation(rotation); }
    Quat getLocalRotation() const { return object().getLocalRotation(); }
    void setLocalRotation(Quat rotation) { object().setLocalRotation(rotation); }
    Vec3 getLocalScale() const { return object().getLocalScale(); }
    void setLocalScale(Vec3 scale) { object().setLocalScale(scale); }
    Vec3 getLossyScale() const { return object().getLossyScale(); }

protected:
    /// Has a member function called for every message of its parameter's class, for as long as this script lives:
    /// `listen(&Banner::onTimeUp);`
    template <class Script, class R, class Message>
    void listen(R (Script::*handler)(Message&)) {
        FwMessagingSystemManager::attachListener(static_cast<Script*>(this), handler);
    }
    template <class Script, class R, class Message>
    void stopListening(R (Script::*handler)(Message&)) {
        FwMessagingSystemManager::detachListener(static_cast<Script*>(this), handler);
    }

    // The life cycle, in order. An override calls its base first; a test that answers false is asked again next frame.
    virtual void processAwake() {}
    virtual bool processStart() { return true; }
    virtual void processPreLoad() {}
    virtual bool processPreLoadWait() { return true; }
    virtual void processLoad() {}
    virtual void callbackLoadStarted() {}
    virtual bool processLoadWait() { return true; }
    virtual void callbackLoadFinish() {}
    virtual bool processPreparation() { return true; }
    virtual void processInitialize() {}
    virtual void processOnDestroy() {}

    virtual void processUpdate() {}
    virtual void processLateUpdate() {}
    virtual void processLastUpdate() {}
    virtual void processFixedUpdate() {}

    virtual void callbackActiveChanged(bool /*isActive*/) {}
    virtual void callbackPauseScript(bool /*isPause*/) {}

    void onAwake() final;
    void onDestroy() override;

private:
    friend class FwScriptManager;

    /// Takes as many loading steps as the tests allow, and answers whether the script is now running.
    bool process();

    uint32_t _scriptUniqueId = 0;
    ScriptProcess _scriptProcess = ScriptProcess::Started;
    ScriptKind _scriptKind = ScriptKind::Default;
    uint32_t _updateFlag = 0;
    uint32_t _filedFlag = 0;  ///< The phases whose lists hold this script.
    int32_t _pauseCount = 0;
    bool _isPauseNG = false;
    bool _isDontDestroyScript = false;
};

}  // namespace tide
