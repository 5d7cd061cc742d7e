#pragma once

#include "messages/play/game_end_messages.h"
#include "messages/screens/app_scene_director_base.h"
#include "messages/system/advert_messages.h"

namespace tide {

class CommonUISceneController;
class FishingArcadeSceneController;
class FishingArcadeUISceneController;

/// The screen of a play. It loads the play's scenes, hands its parameters to their controllers, records the score when
/// the stage says how the play ends, and then leaves for home, or for the start when the language is to change.
class AppFishingArcadeSceneDirector final : public AppSceneDirectorBase {
public:
    using ResultType = tide::ResultType;

    /// How the play ended, as the stage reported it last.
    struct ResultParam {
        int stageIndex = -1;
        ResultType _gameEndType = ResultType::None;
    };

    /// A play that counts: neither from the developer pages nor a lesson.
    bool isNormalStart() const;
    const ResultParam& getResultParam() const { return resultParam; }

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override;

    void startStage();
    void endStage(bool isStageEnd);
    void ResultParamInit() { resultParam = {}; }
    void callbackGameMainEndMessage(AppGameMainEndMessage& message);
    void callbackAppGameCommunicationMessage(AppGameCommunicationMessage& message);
    void callbackAdWindowMessage(AppAdWindowUIMessage& message);
    void leaveFor(FwSceneDirectorInitParam::Ptr next);

    std::shared_ptr<AppFishingArcadeSceneDirectorInitParam> initParam;
    Ref<FishingArcadeSceneController> _fishingArcadeSceneController;
    Ref<CommonUISceneController> _commonUISceneController;
    Ref<FishingArcadeUISceneController> _fishingArcadeUISceneController;
    ResultParam resultParam;
    /// The play ended as an advert closed over it: nothing but the dimmed water lies under the advert.
    bool _isEndedUnderAdvert = false;
};

}  // namespace tide
