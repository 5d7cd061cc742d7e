/*
 * Takes the start-up screen from its backdrop to the end of the caution. After start, a player
 * with no stored language goes through FirstBoot, which settles one from the device or through the
 * popup; then LanguageLoad applies it and reloads the sounds, and Caution shows its panel and
 * removes it. The working states are lists of steps polled at each update, while callbacks from
 * the popup, the panel request and touches set a flag or move the step on. The caution is
 * requested after the language is applied, since it writes its words as it initialises.
 */
#include "flow/startup/starting_scene_controller.h"

#include "data/sound/sound_acc.h"
#include "flow/startup/starting_language_setting_popup_ui.h"
#include "flow/startup/starting_panels.h"
#include "framework/app/fw_app_manager.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(StartingSceneController);

namespace {

const std::array<FwResourceLoadData, 2> RESOURCE_DATA{{
    {"builtin/_res_/ui/mobile/screena/pf_mobile_bg_screena", "Pf_Mobile_Bg_ScreenA"},
    {"Builtin/_Res_/UI/Mobile/ScreenA/A_010/Prefabs/Pf_Mobile_LanguageSet_ScreenA", "Pf_Mobile_LanguageSet_ScreenA"},
}};
const FwResourceLoadData CautionResource{"builtin/_res_/ui/mobile/screena/a_000/prefabs/Pf_Mobile_Announce_ScreenA_01",
                                         "Pf_Mobile_Announce_ScreenA_01"};
constexpr std::array SE_IDS{SoundSe::se_system_move};
/// What a popup plays that opens over the start-up screen: a save that fails here is told at once.
constexpr std::array POPUP_SE_IDS{SoundSe::se_system_window0_open, SoundSe::se_system_window0_close,
                                  SoundSe::se_system_decide};

}  // namespace

// Returns nothing for a language the game lacks, such as "fr-FR", which is what brings up the
// popup. Matching is case-sensitive.
std::optional<DeviceLanguages> languagesOfDevice(std::string_view deviceLanguage) {
    using enum FwLang::Lang;
    // "en-US" and "en_GB" both give "en". With no separator find_first_of returns npos, and substr
    // then keeps the whole string.
    const std::string_view base = deviceLanguage.substr(0, deviceLanguage.find_first_of("-_"));
    if (base == "en")
        return DeviceLanguages{AmericanEnglish, AmericanEnglish};
    if (base == "ja")
        return DeviceLanguages{Japanese, Japanese};
    if (base == "ko")
        return DeviceLanguages{Korean, AmericanEnglish};
    if (base == "zh") {
        // A script tag or a region can mark Traditional: "zh-Hant" matches by the first test,
        // "zh_TW" by the second. "zh-CN" and a bare "zh" fall to Simplified.
        const bool isTraditional = deviceLanguage.find("Hant") != std::string_view::npos ||
                                   deviceLanguage.ends_with("TW") || deviceLanguage.ends_with("HK") ||
                                   deviceLanguage.ends_with("MO");
        return DeviceLanguages{isTraditional ? TraditionalChinese : SimplifiedChinese, AmericanEnglish};
    }
    return std::nullopt;
}

void StartingSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    // Paired with stopListening in processOnDestroy; onTouch itself filters out touches outside
    // the caution.
    listen(&StartingSceneController::onTouch);
    // Start and StartingEnded have no handler: the controller idles there, before start is called
    // and after the caution is gone.
    _stateCtrl.registerState(State::Start, {});
    _stateCtrl.registerState(State::FirstBoot, {this, &StartingSceneController::stateFirstBoot});
    _stateCtrl.registerState(State::LanguageLoad, {this, &StartingSceneController::stateLanguageLoad});
    _stateCtrl.registerState(State::Caution, {this, &StartingSceneController::stateCaution});
    _stateCtrl.registerState(State::StartingEnded, {});
}

void StartingSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _assetRequestPack.setup(RESOURCE_DATA);
}

bool StartingSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone() &&
           FwDataTableLoader::Instance()->isLoadFinish();
}

void StartingSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    SoundAcc::loadSE(SE_IDS);
    SoundAcc::loadSE(POPUP_SE_IDS);
    _startingBGUI = instantiateUIByMainAsset<StartingBGUI>(ResType::StartingBG, CanvasType::Main);
    _startingLanguageSettingPopupUI = instantiateUIByMainAsset<StartingLanguageSettingPopupUI>(
        ResType::StartingLanguageSettingPopup, CanvasType::Main);
}

bool StartingSceneController::processLoadWait() {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    // The backdrop must exist, while a popup that could not be made is let through; stateFirstBoot
    // then goes on without it.
    return FwSceneControllerBase::processLoadWait() && root && root->isScriptReady() && SoundAcc::isLoadFinish() &&
           _startingBGUI && _startingBGUI->isScriptReady() &&
           (!_startingLanguageSettingPopupUI || _startingLanguageSettingPopupUI->isScriptReady());
}

void StartingSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
}

void StartingSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void StartingSceneController::processOnDestroy() {
    stopListening(&StartingSceneController::onTouch);
    FwSceneControllerBase::processOnDestroy();
}

void StartingSceneController::start() {
    _startingBGUI->startIn();
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    _stateCtrl.changeState(player && player->isSetLanguage() ? State::LanguageLoad : State::FirstBoot);
}

// Not a pure query: it writes the device's languages into the options, or Count for both when the
// device's is unsupported. The popup reads that Count back and opens with no choice made. There is
// no save here, unlike in changeLanguage.
bool StartingSceneController::isNeedLanguageSettings() const {
    OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    const auto languages = languagesOfDevice(OptionComSaveData::getSystemLanguage());
    if (options) {
        options->setLang(languages ? languages->text : FwLang::Lang::Count);
        options->setVoiceLang(languages ? languages->voice : FwLang::Lang::Count);
    }
    return !languages;
}

void StartingSceneController::stateFirstBoot() {
    switch (static_cast<FirstBootState>(_stateCtrl.getStateStep())) {
        case FirstBootState::LocalizeCheck:
            if (isNeedLanguageSettings() && _startingLanguageSettingPopupUI) {
                _stateCtrl.setStep(toIndex(FirstBootState::LocalizeSet));
            } else {
                // Nobody has to be asked, or there is no popup to ask with, so the wait below is
                // over at once.
                _isLanguageLoad = true;
                _stateCtrl.setStep(toIndex(FirstBootState::LocalizeWait));
            }
            break;
        case FirstBootState::LocalizeSet:
            // A step of its own, so the popup is started once; LocalizeWait then polls until OK
            // calls onLanguageDecided.
            _startingLanguageSettingPopupUI->startPopup(
                {.action = {this, &StartingSceneController::onLanguageDecided}});
            _stateCtrl.setStep(toIndex(FirstBootState::LocalizeWait));
            break;
        case FirstBootState::LocalizeWait:
            if (_isLanguageLoad)
                _stateCtrl.setStep(toIndex(FirstBootState::SaveDataCheck));
            break;
        case FirstBootState::SaveDataCheck: _stateCtrl.changeState(State::LanguageLoad); break;
    }
}

void StartingSceneController::onLanguageDecided() {
    _isLanguageLoad = true;
}

void StartingSceneController::stateLanguageLoad() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // The audio is unloaded before the new language is applied, and the next step polls
            // until that is finished.
            FwMwAudioManager::Instance()->unload();
            FwAppManager::Instance()->applyLangSetting();
            _stateCtrl.nextStep();
            break;
        case 1:
            if (!FwAppManager::Instance()->isFinishApplyLang())
                break;
            // The change of language let go of every sheet: the screen asks again for its own and its popups'.
            SoundAcc::loadSE(SE_IDS);
            SoundAcc::loadSE(POPUP_SE_IDS);
            _stateCtrl.nextStep();
            break;
        case 2:
            if (SoundAcc::isLoadFinish())
                _stateCtrl.nextStep();
            break;
        default: _stateCtrl.changeState(State::Caution); break;
    }
}

void StartingSceneController::stateCaution() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // This step does not advance itself: onCautionMade moves to step 1. The flag keeps the
            // updates in between from sending a second request.
            if (!_isCautionRequested) {
                _isCautionRequested = true;
                FwUIInstManager::Instance()->startRequest<StartingPurchaseCautionUI>(
                    {CautionResource, CanvasType::Main, {this, &StartingSceneController::onCautionMade}});
            }
            break;
        case 1:
            if (_startingPurchaseCautionUI && _startingPurchaseCautionUI->isStay())
                _stateCtrl.nextStep();
            break;
        case 2:
            // The waiter still holds CAUTION_TOUCH_DISABLE_TIME from onCautionMade. It is first
            // updated here, after Stay is reached, so the time of the In animation is not counted.
            if (_timeWaiter.update()) {
                _stateCtrl.nextStep();
                _isCautionTouchEnable = true;
                // The same waiter now measures the time until the caution leaves by itself; a
                // touch in step 3 can come first.
                _timeWaiter.setWaitTime(CAUTION_DISP_AUTO_OUT_TIME);
            }
            break;
        case 3:
            if (_timeWaiter.update()) {
                _isCautionTouchEnable = false;
                _stateCtrl.nextStep();
                _startingPurchaseCautionUI->startOut();
            }
            break;
        case 4:
            // End is also the panel's state before startIn, but this step runs after startOut has
            // set it to Out, so it waits for the closing animation.
            if (_startingPurchaseCautionUI->isEnd()) {
                FwUIInstManager::Instance()->destroyRequest(_startingPurchaseCautionUI->getSceneObject());
                _stateCtrl.changeState(State::StartingEnded);
            }
            break;
        default: break;
    }
}

void StartingSceneController::onCautionMade(Ref<StartingPurchaseCautionUI> caution) {
    if (!caution) {
        Problems::report("the caution of the start-up screen could not be made");
        return;
    }
    _startingPurchaseCautionUI = caution;
    caution->startIn();
    _timeWaiter.setWaitTime(CAUTION_TOUCH_DISABLE_TIME);
    _stateCtrl.setStep(1);
}

void StartingSceneController::onTouch(FwTouchMessage& message) {
    if (message.msgType != FwTouchMessage::MsgType::Touched || !_stateCtrl.checkCurrentState(State::Caution) ||
        _stateCtrl.getStateStep() != 3 || !_isCautionTouchEnable)
        return;
    // With the flag cleared and the step at 4, neither a second touch nor the timer of step 3 can
    // start the way out again.
    _isCautionTouchEnable = false;
    _stateCtrl.setStep(4);
    _startingPurchaseCautionUI->startOut();
}

}  // namespace tide
