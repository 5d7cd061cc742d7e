#pragma once

#include "framework/message/fw_message.h"
#include "framework/scene/fw_scene_director_init_param.h"

namespace tide {

/// Asks the current director to leave its screen or to load a scene, and announces the steps of a screen change:
/// MaskInStarted, MaskInEnded, CreatedDirector, DirectorLoadStarted, MaskOutStarted, MaskOutEnded.
class FwSceneDirectorMessage final : public FwMessage {
public:
    TIDE_MEMBER_ENUM(MsgType, int32_t, RequestEndSceneDirector, RequestSceneLoad, CreatedDirector, DirectorLoadStarted,
                     MaskInStarted, MaskInEnded, MaskOutStarted, MaskOutEnded);

    MsgType msgType;
    FwSceneDirectorInitParam::Ptr sceneDirectorInitParam;  ///< Of the screen that is coming.
    std::string sceneName;                                 ///< For RequestSceneLoad.

    FwSceneDirectorMessage(MsgType msgType, FwSceneDirectorInitParam::Ptr param, std::string sceneName = {})
        : msgType(msgType), sceneDirectorInitParam(std::move(param)), sceneName(std::move(sceneName)) {}

    /// Leaves the current screen: `sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam());`
    template <std::derived_from<FwSceneDirectorInitParam> Param>
    static void sendMsg_setupEndSceneDirector(const Param& next) {
        FwSceneDirectorMessage(MsgType::RequestEndSceneDirector, std::make_shared<Param>(next)).send();
    }
    static void sendMsg_setupRequestSceneLoad(std::string sceneName) {
        FwSceneDirectorMessage(MsgType::RequestSceneLoad, nullptr, std::move(sceneName)).send();
    }
};

/// The developer menu's choice of the next screen: by its parameters, or else by its type.
struct FwDeveloperMenuResultMessage final : FwMessage {
    FwSceneDirectorType nextSceneDirectorType;
    FwSceneDirectorInitParam::Ptr nextSceneDirectorInitParam;
};

}  // namespace tide
