#pragma once

#include "data/ids/stage_ids.h"
#include "framework/scene/fw_scene_director_message.h"

// How a feature names the next screen:
// `FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());`
namespace tide {

/// The game's screens. AdTest and Download have no director.
TIDE_ENUM(AppSceneDirectorType, int32_t, DeveloperMenu = 3, Starting, Title, Home, FishingArcade, FishModelViewer,
          AdTest, SoundTest, Download, CatchFishViewer);

/// The parameters of a screen that needs to be told nothing.
template <AppSceneDirectorType Type>
struct AppSceneDirectorInitParam final : FwSceneDirectorInitParam {
    explicit AppSceneDirectorInitParam(FwSysDef::SceneMask mask = FwSysDef::SceneMask::Loading)
        : FwSceneDirectorInitParam(Type) {
        setSceneMask(mask);
    }
};

using AppStartingSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::Starting>;
using AppTitleSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::Title>;
using AppHomeSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::Home>;
using AppDeveloperMenuSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::DeveloperMenu>;
using AppFishModelViewerSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::FishModelViewer>;
using AppSoundTestSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::SoundTest>;
using AppCatchFishViewerSceneDirectorInitParam = AppSceneDirectorInitParam<AppSceneDirectorType::CatchFishViewer>;

/// The set-up of a play. It comes in behind the stage's own loading screen.
struct AppFishingArcadeSceneDirectorInitParam : FwSceneDirectorInitParam {
    int playStation = 1;  ///< The number of seats.
    int playerCount = 1;
    bool isDebugScreen = false;  ///< Started from the developer pages: it counts for nothing.
    bool isGoldMonsterAppear = false;
    ArcadeStageId jumpStage = ArcadeStageId::Invalid;
    int machineSaveDataIndex = -1;  ///< From 0 up, that machine's saved set-up is played instead of the fields above.
    FwSceneDirectorInitParam::Ptr afterPlay;  ///< The screen that the play ends into; home when none.

    AppFishingArcadeSceneDirectorInitParam() : FwSceneDirectorInitParam(AppSceneDirectorType::FishingArcade) {
        setSceneMask(FwSysDef::SceneMask::StageLoading);
        setForceMaskChange(true);
    }
    AppFishingArcadeSceneDirectorInitParam(int machineIndex, int players) : AppFishingArcadeSceneDirectorInitParam() {
        machineSaveDataIndex = machineIndex;
        playerCount = players;
    }
};

/// A play of one stage.
struct AppFishingArcadeSceneDirectorInitParamExp final : AppFishingArcadeSceneDirectorInitParam {
    explicit AppFishingArcadeSceneDirectorInitParamExp(ArcadeStageId stage, bool hasGoldMonster = false,
                                                       bool isFromDeveloperPages = false) {
        jumpStage = stage;
        isGoldMonsterAppear = hasGoldMonster;
        isDebugScreen = isFromDeveloperPages;
    }
};

}  // namespace tide
