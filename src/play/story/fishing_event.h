#pragma once

#include <array>
#include <optional>

#include "data/app_def.h"
#include "engine/render/light.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_parameter.h"
#include "framework/script/fw_script_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

/// A fishing event of a story scene, such as a skill's attack: while it plays, the play around it and every sound
/// effect hold still. It ends by destroying itself. A derived event says what it shows in `eventMain`; this one ends
/// at once. The arcade play makes none.
class FishingEvent : public FwScriptBase {
public:
    enum class EventCameraType { Main, Front, Count };

    /// Where the event's cameras stand, far from everything the play shows.
    static constexpr Vec3 EVENT_CAMERA_BASE_POSITION{10000, 10000, 10000};
    /// What holds still while an event plays.
    static constexpr std::array PAUSED_SCRIPT_KINDS{
        ScriptKind::Scene,     ScriptKind::SceneProcess,   ScriptKind::Model, ScriptKind::Particle,
        ScriptKind::Animation, ScriptKind::ExtraAnimation, ScriptKind::UI,    ScriptKind::Event};

    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    AppDef::FishingEventType getFishingEventType() const { return _fishingEventType; }

    // The event's own cameras: the play's two, moved away and kept running through the pause.
    void startEventCamera();
    void endEventCamera();
    Ref<FwCamera> getEventCamera(EventCameraType type) const { return _eventCameras[static_cast<size_t>(type)]; }
    void saveEnvLight();
    void revertEnvLight();
    void debWarning(std::string_view /*text*/) {}

protected:
    enum class State { EventMain, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    virtual void eventStart() {}
    /// True once the event is over.
    virtual bool eventMain() { return true; }
    virtual void eventEnd();

    AppDef::FishingEventType _fishingEventType = AppDef::FishingEventType::Invalid;

private:
    void stateEventMain();

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<FwCamera>, static_cast<size_t>(EventCameraType::Count)> _eventCameras;
    std::array<std::optional<FwCameraParameter>, static_cast<size_t>(EventCameraType::Count)> _eventCameraParams;
    std::optional<RenderSettings> _envLightParameter;
    bool _isPausing = false;
};

}  // namespace tide
