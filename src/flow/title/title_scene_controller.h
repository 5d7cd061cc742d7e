#pragma once

#include <array>
#include <memory>
#include <optional>

#include "data/ids/stage_ids.h"
#include "data/tutorial_step.h"
#include "flow/title/agree_module.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "messages/popup/popup_window_param.h"

namespace tide {

class MobileCommonTransitionUI;
class MobileMaintenancePopupUI;
class MobileTitleUI;
class TitleTakeOverUI;
class TitleTermsOfServicePopupUI;
class TitleTrackingPopupUI;
struct AppTitleBackKeyCtrlMessage;
struct AppTitleTapMessage;

/// The stage of the first tutorial's play at a phase, or nothing when the player goes home instead.
std::optional<ArcadeStageId> tutorialStageOfPhase(bool isFirstTutorial, TutorialPhase phase);

/// What the title does with the answer of a popup that asked whether to leave the game: Yes quits, No goes back to
/// waiting for Start, and anything else waits on.
enum class TitlePopupWaitAnswer { Wait, Quit, TitleWait };
TitlePopupWaitAnswer titlePopupWaitAnswer(const Popups::PopupResult& result);

/// The title screen's flow. It waits for Start, then takes the player through the steps before the game in a fixed
/// order: the save is accepted, a first start resets it, the terms are agreed, advert consent is asked once, a name is
/// given, the player's goods are opened; then the first tutorial play or home follows. The back key asks to quit.
class TitleSceneController final : public FwSceneControllerBase {
public:
    enum class State {
        TitleWait,
        LoadServerDataFirst,
        FirstStart,
        TermsOfService,
        AppTrackingTransparency,
        Agreement,
        UserNameRegistration,
        CheckVersion,
        LoadData,
        End,
        PopupWait,
        Count
    };

    void initSceneController() {}
    void callbackMaskOutEnded() override;
    void transitionNextStage();
    /// The generation of the terms that the player must have agreed to.
    static int GetDataTableTermsOfServiceGeneration();
    void stepConsentAgreementInfo(const AgreeModule::AgreeModuleSet::ConsentAgreementInfo& info);
    void setBackKey();
    /// Waits for the start tap again, with the title's back key bound at once.
    void enterTitleWait();
    void commonPopupDecide();
    void commonPopupCancel();
    void toTitleWait();
    /// Waits, in PopupWait, for the answer of a popup that asks whether to leave the game.
    void waitGameEndPopup(std::shared_ptr<Popups::PopupResult> result);
    State getState() const { return _stateCtrl.getCurrentState(); }

private:
    enum class ResType { Title, TermsOfService, TakeOver, Tracking, Maintenance, Transition, Count };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void startTitle();
    void playSeaFilm();
    void stateTitleWait();
    void stateLoadServerDataFirst();
    void stateFirstStart();
    void stateTermsOfService();
    void stateAppTrackingTransparency();
    void stateAgreement();
    void stateUserNameRegistration();
    void stateCheckVersion();
    void stateLoadData();
    void stateEnd();
    void statePopupWait();

    void onTap(AppTitleTapMessage& message);
    void onBackKeyMessage(AppTitleBackKeyCtrlMessage& message);
    void onBackKey();
    void onTermsAnswered();
    void onTrackingAnswered();
    void onAgreementYes() { _stateCtrl.setStep(2); }
    void onAgreementNo() { _stateCtrl.setStep(3); }

    FwStateSimpleController<State> _stateCtrl{State::Count};
    FwAssetRequestPack _assetRequestPack;
    Ref<MobileTitleUI> _titleUI;
    Ref<TitleTermsOfServicePopupUI> _termsOfServicePopupUI;
    Ref<TitleTakeOverUI> _takeOverUIPopupUI;
    Ref<TitleTrackingPopupUI> _trackingPopupUI;
    Ref<MobileMaintenancePopupUI> _maintenancePopupUI;
    Ref<MobileCommonTransitionUI> _transitionUI;
    std::shared_ptr<Popups::PopupResult> _popupGameEndResult;
    bool _isLoadServerData = false;
};

}  // namespace tide
