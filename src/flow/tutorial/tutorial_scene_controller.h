#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "data/ids/help_id.h"
#include "data/ids/stage_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

class TutorialHelpUI;
class TutorialTextUI;
struct AppAlertUIStateMessage;
struct AppArcadeGoldFloatUltraStoneBoxUICtrlMessage;
struct AppNetStateMessage;
struct AppRodSelectUICtrlMessage;
struct AppRodSelectUIStateMessage;
struct AppSpetialTimeUICtrlMessage;
struct AppStageSignalUIStateMessage;
struct AppTutorialCtrlMessage;
struct AppUkiFishingMessage;
struct AppUltraStoneGetUICtrlMessage;

namespace TutorialDef {
enum class TutorialType : int32_t { Defalt, ArcadeFishing, StoryFishing };
}

/// The help pages that a request keeps, in order: those that are forced, or not yet read. Duplicates stay.
std::vector<HelpId> unreadHelpIds(std::span<const HelpId> helpIds, bool isForceStart);
/// The phone's own help pages are shown, and of the arcade's only those that greet a player in the arcade menu;
/// the others lie below the phone's and have no pages.
constexpr bool isShownHelpId(HelpId helpId) {
    switch (helpId) {
        case HelpId::ArcadeMenu:
        case HelpId::ArcadeMenu_PondCardPack:
        case HelpId::ArcadeMenu_RockNotice:
        case HelpId::ArcadeMenu_CrystalNotice: return true;
        default: return rawId(helpId) >= rawId(HelpId::Mobile_Home);
    }
}

/// The tutorial scene, loaded by every screen that can show help pages. It hears the requests for help pages from
/// anywhere, shows them one after another while the game is paused, and marks each as read. Every request is answered
/// exactly once: TutorialHelpEnded once its last page has closed, TutorialHelpCancel when it showed none. A request
/// made while a page shows waits its turn.
class TutorialSceneController final : public FwSceneControllerBase {
public:
    enum class ResType { TutorialHelp, TutorialText, Count };

    /// Paused while help pages show.
    static constexpr std::array PAUSE_SCRIPT_KINDS{
        ScriptKind::Default,  ScriptKind::Movie, ScriptKind::Animation, ScriptKind::ExtraAnimation,
        ScriptKind::Particle, ScriptKind::UI,    ScriptKind::UI_1,      ScriptKind::Model,
        ScriptKind::Model_1,  ScriptKind::Scene, ScriptKind::UIScene,   ScriptKind::PadVibration};

    virtual void initSceneController(TutorialDef::TutorialType tutorialType) { _tutorialType = tutorialType; }
    bool isArcadeFishingTutorial() const { return _tutorialType == TutorialDef::TutorialType::ArcadeFishing; }
    bool isStoryFishingTutorial() const { return _tutorialType == TutorialDef::TutorialType::StoryFishing; }

    // Help pages.
    void startTutorialHelp(std::span<const HelpId> helpIds, bool isForceStart, bool isMedalFade);
    /// Shows one page, or queues it behind the page that shows, as a request of its own; false when it is refused, and
    /// then nothing answers it.
    bool startTutorialHelp(HelpId helpId, bool isContinue, bool isForceStart, bool isMedalFade);
    bool startTutorialHelp(HelpId helpId, bool isContinue) {
        return startTutorialHelp(helpId, isContinue, false, true);
    }
    void startTutorialTextOut();
    static void reedHelp(std::span<const HelpId> helpIds);

    bool isShowingHelp() const { return _stateCtrl.checkCurrentState(State::TutorialHelp); }
    size_t getQueuedHelpCount() const { return _helpIdQueue.size(); }
    Ref<TutorialHelpUI> getTutorialHelpUI() const { return _tutorialHelpUI; }

private:
    enum class State { Stay, TutorialHelp };
    enum class Answer { Ended, Cancel };

    /// A page waiting its turn, with the flags of the request that asked for it.
    struct QueuedHelp {
        HelpId helpId;
        bool isForceStart;
        bool isMedalFade;
        bool isLastOfRequest;
    };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    virtual void attachMessageListener();
    virtual void detachMessageListener();

    void stateTutorialHelp();
    bool isRefused(HelpId helpId, bool isForceStart) const;
    void showHelp(HelpId helpId, bool isMedalFade);
    /// Shows the next queued page that can show; the requests left without one are answered on the way.
    bool showNextQueued(std::vector<Answer>& answers);
    void endSequence();
    static void sendAnswers(std::span<const Answer> answers);
    void startGameplayHelp(std::span<const HelpId> helpIds);
    std::vector<HelpId> createHelpListByTitleEnd() const;

    void onTutorialCtrl(AppTutorialCtrlMessage& message);
    void onRodSelectCtrl(AppRodSelectUICtrlMessage& message);
    void onRodSelectState(AppRodSelectUIStateMessage& message);
    void onUkiFishing(AppUkiFishingMessage& message);
    void onSpecialTime(AppSpetialTimeUICtrlMessage& message);
    void onNetState(AppNetStateMessage& message);
    void onUltraStoneGet(AppUltraStoneGetUICtrlMessage& message);
    void onGoldFloatBox(AppArcadeGoldFloatUltraStoneBoxUICtrlMessage& message);
    void onStageSignal(AppStageSignalUIStateMessage& message);
    void onAlertState(AppAlertUIStateMessage& message);

    FwStateSimpleController<State> _stateCtrl{State::Stay};
    FwAssetRequestPack _assetRequestPack;
    Ref<TutorialHelpUI> _tutorialHelpUI;
    Ref<TutorialTextUI> _tutorialTextUI;
    TutorialDef::TutorialType _tutorialType = TutorialDef::TutorialType::Defalt;
    ArcadeStageId _stageId = ArcadeStageId::Invalid;
    std::deque<QueuedHelp> _helpIdQueue;
    bool _isPaused = false;
    /// Whether the request of the page that shows has shown a page, and whether that page is its last.
    bool _isRequestShown = false;
    bool _isLastOfRequest = false;
};

}  // namespace tide
