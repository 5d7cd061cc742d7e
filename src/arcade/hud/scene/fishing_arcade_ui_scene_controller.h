#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "arcade/hud/scene/fishing_arcade_pos_object_ui.h"
#include "data/ids/stage_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "messages/hud/notice_messages.h"

namespace tide {

class AdWindowUI;
class ArcadeFishingNoticeUI;
class CastingGaugeUI;
class FishingTextGuideUI;
class AlertUIController;
class CountLimitUI;
class FishDamageUI;
class FishGetMissionClearUI;
class FishHitUIController;
class FwUIBase;
class GameEndPopupOpenBtn;
class InfoWaitingUI;
class MaboroshiKeyholeUI;
class MaboroshiTitleUI;
class MaskUI;
class MissionUI;
class MobileFishingMonsterMissionEffectUI;
class MobileInGameFinishUI;
class MobileInGameStartUI;
class MobileUserMedalUI;
class PlayerMainUI;
class PlayerSkillEffectUI;
class PlayerSkillUI;
class ReelButtonUI;
class RemainTimeUI;
class ResultUI;
class ScreenFadeUI;
class SkillButtonUI;
class SpecialTimeUIController;
class StageFadeUI;
class StageSignalUI;
class TipsIconUI;

struct AppAlertUICtrlMessage;
struct AppFangGetUIStateMessage;
struct AppSeatMedalsHeldMessage;
struct AppAlertUIStateMessage;
struct AppFishHitUICtrlMessage;
struct AppHookWarningUICtrlMessage;
struct AppStageFadeUICtrlMessage;
struct AppStageFadeUIStateMessage;
struct AppInfoWaitingCtrlMessage;
struct AppPlayerUICtrlMessage;
struct AppStageTimerUICtrlMessage;
struct AppStageTimerSignalUICtrlMessage;
struct AppStageSignalUICtrlMessage;
struct AppStageSignalUIStateMessage;
struct AppFishDamageUICtrlMessage;
struct AppScreenFadeUICtrlMessage;
struct AppScreenFadeUIStateMessage;
struct AppSpetialTimeUICtrlMessage;
struct AppMaboroshiKeyholeUICtrlMessage;
struct AppMaboroshiTitleUICtrlMessage;
struct AppFishingTextGuideUICtrlMessage;
struct AppChangeStationInfoMessage;
struct AppTipsIconUICtrlMessage;
struct AppDarkMaskUICtrlMessage;
struct AppFishingArcadeUISceneCtrlMessage;
struct AppFishingReelButtonUIMessage;
struct AppFishingSkillButtonUIMessage;
struct AppOpenGameEndPopupMessage;
struct AppCmnMedalRankUICtrlMessage;
struct AppSkillEffectUIMessage;
struct AppMissionProgressUIMessage;
struct AppInGameStartUIMessage;
struct AppInGameFinishUIMessage;
struct AppAdWindowUIMessage;
struct AppCountLimitUIMessage;
struct AppArcadeResultUIMessage;
struct AppUserMedalUICtrlMessage;
struct AppMobileTutorialUIMessage;
struct AppMobileTutorialSkipButtonUIMessage;
struct AppFishGetMissionClearUIMessage;
struct AppHomeScreenUICtrlMessage;
struct AppMobileReelHandUIMessage;
struct AppMonsterMissionUIMessage;
struct AppArcadeFishingNoticeUICtrlMessage;
struct AppCastingGaugeUICtrlMessage;

/// The root of a play's HUD. It builds every panel of the play from its table of parts, on a canvas or under one of
/// the anchors, and turns the play's messages into calls on them: the play never calls a panel itself.
///
/// The fishing director hands it the stage and the seat counts when it connects. A play has one seat, so every
/// per-seat list holds one panel, under the Solo anchors.
class FishingArcadeUISceneController : public FwSceneControllerBase {
public:
    /// The parts of the HUD, by their place in the table.
    TIDE_MEMBER_ENUM(ResType, int32_t, FishingUIPos, PlayerMain, Alert, StageSignal, FishHitController, StageFade,
                     InfoWaiting, FishDamage, SpecialTime, ScreenFade, TipsIcon, UltraSPMask, ReelButton, SkillButton,
                     GameEndPopupOpen, UserRank, RemainTime, Skill, SPSkillEffect, SPSkillEndEffect, UltraSkillEffect,
                     Mission, InGameStart, InGameLimitTimer, InGameFinish, AdWindow, TutorialWindow, TutorialChapterUI,
                     TutorialHandUI, TutorialSkipButton, FishGetMissionClear, MonsterMissionStart, FishingNotice,
                     CastingGauge, Count);
    TIDE_MEMBER_ENUM(UIState, int32_t, Ready, Fishing, PauseMenu, FishingEnd);
    using PosType = FishingArcadePosObjectUI::PosType;

    static constexpr CanvasType DEFAULT_CANVAS_TYPE = CanvasType::WorldFront;
    /// The table of parts: what each is loaded from.
    static const std::array<FwResourceLoadData, toIndex(ResType::Count)> BASE_RESOURCE_DATA;
    /// Opened when the play asks for it; not one of the parts.
    static const FwResourceLoadData RESULT_RESOURCE_DATA;
    /// The phantom event's keyhole, which the scene makes beside its parts so that the event can end.
    static const FwResourceLoadData KEYHOLE_RESOURCE_DATA;
    /// The banner that greets the phantom sea once the play has arrived there.
    static const FwResourceLoadData PHANTOM_TITLE_RESOURCE_DATA;
    /// The anchors of the seats and of their rods, by layout (up to three seats, four) and seat.
    static const std::array<std::array<PosType, 4>, 2> StationPosObjects;
    static const std::array<std::array<PosType, 4>, 2> RodPosObjects;

    // Set-up, by the fishing director when the controller connects.
    /// The station count is held to the seats of the machine; a stage of Invalid plays the first stage.
    void initSceneController(ArcadeStageId stageId, int stationCount, int playerCount);
    /// Starts every seat, the menu button and the skill panel at once. The play's messages do this in steps.
    void startUI();
    /// Moves the per-seat panels to the anchors of another seat count.
    void changePlayerCount(int playerCount);
    void changeTextGuide(int playerCount);

    // What the scene holds.
    UIState getUIState() const { return _uiStateCtrl.getCurrentState(); }
    ArcadeStageId getStageId() const { return _stageId; }
    int getPlayerCount() const { return _playerCount; }
    int getComCount() const { return _comCount; }
    int getStationPosType() const { return _stationPosType; }
    int getProhibitInputCounter() const { return _prohibitInputCounter; }
    Ref<FishingArcadePosObjectUI> getPosObjectUI() const { return _fishingPosObjectUI; }
    Ref<PlayerMainUI> getPlayerMainUI(int playerIndex) const;
    Ref<PlayerSkillUI> getPlayerSkillUI() const { return _playerSkillUI; }
    /// The anchor of a seat, or of its rod, on the WorldFront anchors.
    Ref<SceneObject> getStationPosObject(int playerIndex) const;
    Ref<SceneObject> getRodPosObject(int playerIndex) const;

    /// Whether the play makes a part in the tutorial, or outside it: some belong to one of them only, and are not
    /// even loaded for the other.
    static bool isPartOfMode(ResType type, bool isTutorial);

    // Making parts: by table index, on a canvas, under a parent or under an anchor of the WorldFront anchors.
    template <class T>
    Ref<T> instantiate(ResType type, CanvasType canvas) {
        const int loaded = packIndexOf(toIndex(type));
        return checkMade<T>(type,
                            loaded < 0 ? nullptr : _assetRequestPack.instantiateUIByMainAsset<T>(loaded, canvas, -1));
    }
    template <class T>
    Ref<T> instantiate(ResType type, Ref<SceneObject> parent) {
        const int loaded = packIndexOf(toIndex(type));
        return checkMade<T>(type,
                            loaded < 0 ? nullptr : _assetRequestPack.instantiateByMainAsset<T>(loaded, parent, false));
    }
    template <class T>
    Ref<T> instantiate(ResType type, PosType anchor) {
        return instantiate<T>(type, _fishingPosObjectUI ? _fishingPosObjectUI->getPosObject(anchor) : nullptr);
    }

protected:
    /// Further records that a derived scene loads with the parts; none here.
    virtual std::span<const FwResourceLoadData> getSubResourceData() const { return {}; }

    void describe(Fields& fields) override;
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

private:
    template <class T>
    Ref<T> checkMade(ResType type, Ref<T> made) const {
        if (!made)
            reportMissingPart(type);
        return made;
    }
    void reportMissingPart(ResType type) const;
    /// Where a record of the table sits in the loaded pack; -1 for one that this mode does not load.
    int packIndexOf(size_t record) const { return record < _packIndices.size() ? _packIndices[record] : -1; }
    bool isTutorial() const;
    bool hasSeat(int playerIndex) const { return playerIndex >= 0 && playerIndex < std::ssize(_playerMainUIs); }

    // Loading, by topic.
    void loadSeats();
    void loadOverlays();
    void loadModeParts();
    void alignWorldAnchors();
    void keepCallsOffTheBoards();

    // The states.
    void stateFishing();
    void statePauseMenu();
    void startPause();

    // The routing of the play's messages, in the order in which they are attached.
    void attachMessageListener();
    void detachMessageListener();
    void callbackAlertUICtrl(AppAlertUICtrlMessage& message);
    void callbackAlertUIState(AppAlertUIStateMessage& message);
    void callbackFishHitUICtrl(AppFishHitUICtrlMessage& message);
    void callbackHookWarningUICtrl(AppHookWarningUICtrlMessage& message);
    void callbackStageFadeUICtrl(AppStageFadeUICtrlMessage& message);
    void callbackStageFadeUIState(AppStageFadeUIStateMessage& message);
    void callbackInfoWaitingCtrl(AppInfoWaitingCtrlMessage& message);
    void callbackPlayerUICtrl(AppPlayerUICtrlMessage& message);
    void callbackStageTimerUICtrl(AppStageTimerUICtrlMessage& message);
    void callbackStageTimerSignalUICtrl(AppStageTimerSignalUICtrlMessage& message);
    void callbackStageSignalUICtrl(AppStageSignalUICtrlMessage& message);
    void callbackStageSignalUIState(AppStageSignalUIStateMessage& message);
    void callbackFishDamageUICtrl(AppFishDamageUICtrlMessage& message);
    void callbackScreenFadeUICtrl(AppScreenFadeUICtrlMessage& message);
    void callbackScreenFadeUIState(AppScreenFadeUIStateMessage& message);
    void callbackSpetialTimeUICtrl(AppSpetialTimeUICtrlMessage& message);
    void callbackMaboroshiKeyholeUICtrl(AppMaboroshiKeyholeUICtrlMessage& message);
    void callbackMaboroshiTitleUICtrl(AppMaboroshiTitleUICtrlMessage& message);
    void callbackFishingTextGuideUICtrl(AppFishingTextGuideUICtrlMessage& message);
    void callbackChangeStationInfo(AppChangeStationInfoMessage& message);
    void callbackTipsIconUICtrl(AppTipsIconUICtrlMessage& message);
    void callbackDarkMaskUICtrl(AppDarkMaskUICtrlMessage& message);
    void callbackFishingArcadeUISceneCtrl(AppFishingArcadeUISceneCtrlMessage& message);
    void callbackFishingReelButtonUI(AppFishingReelButtonUIMessage& message);
    void callbackFishingSkillButtonUI(AppFishingSkillButtonUIMessage& message);
    void callbackOpenGameEndPopup(AppOpenGameEndPopupMessage& message);
    void callbackCmnMedalRankUICtrl(AppCmnMedalRankUICtrlMessage& message);
    void callbackSkillEffectUI(AppSkillEffectUIMessage& message);
    void callbackMissionProgressUI(AppMissionProgressUIMessage& message);
    void callbackInGameStartUI(AppInGameStartUIMessage& message);
    void callbackInGameFinishUI(AppInGameFinishUIMessage& message);
    void callbackAdWindowUI(AppAdWindowUIMessage& message);
    void callbackCountLimitUI(AppCountLimitUIMessage& message);
    void callbackArcadeResultUI(AppArcadeResultUIMessage& message);
    void callbackUserMedalUICtrl(AppUserMedalUICtrlMessage& message);
    void callbackFangGetUIState(AppFangGetUIStateMessage& message);
    void callbackSeatMedalsHeld(AppSeatMedalsHeldMessage& message);
    void callbackMobileTutorialUI(AppMobileTutorialUIMessage& message);
    void callbackMobileTutorialSkipButtonUI(AppMobileTutorialSkipButtonUIMessage& message);
    void callbackFishGetMissionClearUI(AppFishGetMissionClearUIMessage& message);
    void callbackHomeScreenUICtrl(AppHomeScreenUICtrlMessage& message);
    void callbackMobileReelHandUI(AppMobileReelHandUIMessage& message);
    void callbackMonsterMissionUI(AppMonsterMissionUIMessage& message);
    void callbackArcadeFishingNoticeUICtrl(AppArcadeFishingNoticeUICtrlMessage& message);
    void callbackCastingGaugeUICtrl(AppCastingGaugeUICtrlMessage& message);

    // Seat commands of AppPlayerUICtrlMessage.
    void showSeat(int playerIndex);
    void hideSeat(int playerIndex);
    void setTutorialUI();
    void pausePlayOff(int playerIndex);

    // The stage-wide overlays and the presentations, by what they are asked to do.
    void startMenuButton();
    /// Whether there was a menu to open.
    bool openInGameMenu();
    void initMissionBoard();
    void startCountLimit();
    void startFishDamage(AppFishDamageUICtrlMessage& message);
    void shakeWaitingBoards(bool isShake);
    void startStartBanner(AppInGameStartUIMessage& message);
    /// Whether the play's opening or closing banner stands across the water, where a notice would run into it.
    bool isPlayBannerShowing() const;
    /// A notice asked for while a play banner shows slides in once the banner has gone.
    void showHeldNotice();
    /// A notice on the water when a play banner comes slides out at once, and reports its end as ever.
    void makeWayForPlayBanner();
    void driveMenuButton(AppOpenGameEndPopupMessage& message);
    /// Whether there was a keyhole to start.
    bool startKeyhole(AppMaboroshiKeyholeUICtrlMessage& message, Vec3 at);

    // The result screen, opened on request and closed by itself.
    void openResult(ArcadeStageId stageId);
    void callbackResultInstantiated(Ref<ResultUI> result);
    void callbackResultEnded();
    ArcadeStageId _resultStageId = ArcadeStageId::Invalid;

    std::vector<FwResourceLoadData> _RESOURCE_DATA;
    std::vector<int> _packIndices;
    FwAssetRequestPack _assetRequestPack;
    FwStateSimpleController<UIState> _uiStateCtrl{UIState::Ready};
    int _playerCount = 1;
    int _comCount = 0;
    ArcadeStageId _stageId = ArcadeStageId::Invalid;
    int _stationPosType = 0;
    bool _usePauseFlag = true;
    int _prohibitInputCounter = 0;
    bool _isTutorial = false;  ///< As it was when the scene loaded: the parts that exist follow it.

    // The anchors, on WorldFront, WorldMain, Main and Front.
    Ref<FishingArcadePosObjectUI> _fishingPosObjectUI;
    Ref<FishingArcadePosObjectUI> _fishingPosObjectUIForWorldMain;
    Ref<FishingArcadePosObjectUI> _fishPosObjectUIByMainUI;
    Ref<FishingArcadePosObjectUI> _fishPosObjectUIByFrontUI;

    // The seats.
    std::vector<Ref<PlayerMainUI>> _playerMainUIs;
    std::vector<Ref<SpecialTimeUIController>> _specialTimeUICtrls;
    std::vector<Ref<FishHitUIController>> _fishHitUICtrls;
    std::vector<Ref<FishDamageUI>> _fishDamageUIs;
    std::vector<Ref<InfoWaitingUI>> _infoWaitingUIs;
    std::vector<Ref<TipsIconUI>> _tipsIconUIs;
    /// The power gauge of a cast by pad, over the seat's rod.
    std::vector<Ref<CastingGaugeUI>> _castingGaugeUIs;
    Ref<PlayerSkillUI> _playerSkillUI;
    /// The row of pad hints, when the scene holds one; the phone's play has none.
    Ref<FishingTextGuideUI> _fishingTextGuideUI;
    Ref<PlayerSkillEffectUI> _playerSPSkillEffectUI;
    Ref<PlayerSkillEffectUI> _playerSPSkillEndEffectUI;
    Ref<PlayerSkillEffectUI> _playerUltraSkillEffectUI;

    // The stage-wide overlays.
    Ref<AlertUIController> _alertUIController;
    Ref<StageSignalUI> _stageSignalUI;
    Ref<StageFadeUI> _stageFadeUI;
    Ref<ScreenFadeUI> _screenFadeUI;
    Ref<MaskUI> _ultraSPMaskUI;
    Ref<MaskUI> _darkMaskUI;
    Ref<ReelButtonUI> _reelButtonUI;
    Ref<SkillButtonUI> _skillButtonUI;
    Ref<MobileUserMedalUI> _userMedalUI;
    Ref<AdWindowUI> _adWindowUI;
    Ref<MissionUI> _missionUI;
    Ref<MaboroshiKeyholeUI> _maboroshiKeyholeUI;
    Ref<MaboroshiTitleUI> _maboroshiTitleUI;
    Ref<MobileFishingMonsterMissionEffectUI> _mobileFishingMonsterMissionStartUI;
    Ref<FishGetMissionClearUI> _fishGetMissionClearUI;
    Ref<FwUIBase> _handUI;
    Ref<ArcadeFishingNoticeUI> _fishingNoticeUI;
    std::optional<ArcadeFishingNoticeType> _heldNotice;

    // Outside the tutorial only.
    Ref<GameEndPopupOpenBtn> _gameEndPopupOpenBtn;
    Ref<RemainTimeUI> _remainTimeUI;
    Ref<CountLimitUI> _countLimitUI;
    Ref<MobileInGameStartUI> _inGameStartUI;
    Ref<MobileInGameFinishUI> _inGameFinishUI;

    // In the tutorial only.
    Ref<FwUIBase> _tutorialUI;
    Ref<FwUIBase> _chapterUI;
    Ref<FwUIBase> _tutorialSkipButton;

    /// Panels opened during the play, destroyed with the scene.
    std::vector<Ref<ResultUI>> _rereaseReserveUIList;
};

}  // namespace tide
