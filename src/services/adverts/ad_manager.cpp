/*
 * Shows one advert at a time behind a loading screen and gives its caller at most one answer.
 * startAd() leaves AdWait for AdLoading and creates the advert; once prepared, it passes through
 * AdLoaded to AdPlaying, and endAd() leads through AdEnd back to AdWait. The callbacks of the
 * advert and of the error popup do not end anything themselves: they note an error or a result,
 * which the next processUpdate() acts on. Errors go through _errorState to a popup, and closing
 * that popup makes the result a failure.
 */
#include "services/adverts/ad_manager.h"

#include "data/sound/sound_acc.h"
#include "data/tables/system/ad_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/popup/popup_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/system/application_messages.h"
#include "services/adverts/ad_manager_base.h"
#include "services/adverts/loading_ad_ui.h"
#include "services/platform_bridges.h"

namespace tide {

TIDE_TYPE(AdUI);
TIDE_TYPE(AdManager);

namespace {

const FwResourceLoadData LoadingAdResource{"BuiltIn/_res_/ui/mobile/ScreenP/P_000/prefabs/Pf_Mobile_Movie_ScreenP",
                                           "Pf_Mobile_Movie_ScreenP", true};

void setUIRootActive(bool isActive) {
    if (const Ref<FwUIManager> ui = FwUIManager::Instance())
        ui->object().setActive(isActive);
}

void setCamerasActive(bool isActive) {
    if (const Ref<FwCameraManager> cameras = FwCameraManager::Instance())
        isActive ? cameras->revertInactiveAllCamera() : cameras->setInactiveAllCamera();
}

void logOffer(AdId adId, const char* event) {
    const std::optional<std::string> unit = AdManager::convertAdID(adId);
    // An advert without a row is still logged, with an empty unit.
    platform().reports().track(Reports::Channel::Adverts, event, {{"unit", unit.value_or("")}});
}

}  // namespace

void AdManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields("_textUIs", _textUIs)("_adMaskObject", _adMaskObject)("_dummyAdObject", _dummyAdObject);
}

// The same row carries two unit ids, one for Japan and one for everywhere else.
std::string AdManager::unitIdOf(const DataRecordAd& row) {
    return CountryCodeUtility::IsCountryCodeJP() ? row.android_ad_id : row.android_ad_id_abroad;
}

std::optional<std::string> AdManager::convertAdID(AdId adId) {
    const DataRecordAd* row = DataTableAd::find(adId);
    return row ? std::optional(unitIdOf(*row)) : std::nullopt;
}

void AdManager::SendApplicationLogShowCMPopup(AdId adId) {
    logOffer(adId, "offer_shown");
}

void AdManager::SendApplicationLogClickCMPopup(AdId adId) {
    logOffer(adId, "offer_clicked");
}

// Background music is left out: playAd() pauses it and endAd() resumes it.
void AdManager::pauseEffects(bool isPause) {
    isPause ? SoundAcc::pauseAllSE() : SoundAcc::unpauseAllSE();
    isPause ? SoundAcc::pauseAllJingle() : SoundAcc::unpauseAllJingle();
}

// Adds one to three dots and moves on every half second: 1.25 seconds gives 125 / 50 = 2 and so
// three dots, and 1.5 seconds gives 3, which wraps to one dot.
std::string AdManager::loadingText(float elapsedSeconds) {
    const int halfSeconds = static_cast<int>(elapsedSeconds * 100) / 50;
    return "Now Loading" + std::string(static_cast<size_t>(halfSeconds % 3 + 1), '.');
}

void AdManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
    listen(&AdManager::onChangeLang);
    listen(&AdManager::onAdManagerMessage);
}

void AdManager::processPreLoad() {
    _assetRequestPack.setup({LoadingAdResource});
}

bool AdManager::processPreLoadWait() {
    return _assetRequestPack.isDone();
}

void AdManager::processLoad() {
    _loadingAdUI = _assetRequestPack.instantiateUI<LoadingAdUI>(0, CanvasType::FrontMost);
    // A missing loading screen is reported but does not stop the game: processLoadWait() counts it
    // as ready, and later uses test the pointer.
    if (!_loadingAdUI)
        Problems::report("The advert loading screen could not be made");
}

bool AdManager::processLoadWait() {
    // Empty text slots count as ready, so an unset one cannot hold up loading.
    const bool textsReady =
        std::ranges::all_of(_textUIs, [](const auto& text) { return !text || text->isScriptReady(); });
    return textsReady && (!_loadingAdUI || _loadingAdUI->isScriptReady());
}

void AdManager::processInitialize() {
    _stateCtrl.registerState(State::AdLoading, {this, &AdManager::stateAdLoading});
    _stateCtrl.registerState(State::AdLoaded, {this, &AdManager::stateAdLoaded});
    _stateCtrl.registerState(State::AdPlaying, {this, &AdManager::stateAdPlaying});
    _stateCtrl.registerState(State::AdEnd, {this, &AdManager::stateAdEnd});
    // Idle, and the one state from which startAd() accepts an advert.
    _stateCtrl.registerState(State::AdWait, {this, [] {}});
    _stateCtrl.registerState(State::AdRetry, {this, &AdManager::stateAdRetry});
    _stateCtrl.registerState(State::AdRetryWait, {this, &AdManager::stateAdRetryWait});
    // Does nothing by itself; the popup's action sets the result that takes the manager on.
    _stateCtrl.registerState(State::DispError, {this, [] {}});
    hideMask();
    if (_textUIs[0])
        _textUIs[0]->setSceneObjectActive(false);
    for (const Ref<SceneObject>& hidden : {_adMaskObject, _dummyAdObject})
        if (hidden)
            hidden->setActive(false);
    setUpdateFlag(UpdateType::Update, true);
    SceneObject::create("AdNativeManager")->addComponent<AdNativeManager>();
}

void AdManager::processOnDestroy() {
    destroyAdvert();
    FwScriptSingletonBase::processOnDestroy();
}

bool AdManager::forceResumePause() {
    const bool resumed = FwScriptSingletonBase::forceResumePause();
    if (_loadingAdUI)
        _loadingAdUI->forceResumePause();
    return resumed;
}

// Without a loading screen the answer is true, so that nobody waits for an animation that cannot
// run.
bool AdManager::isLoadingAdUIEnd() const {
    return !_loadingAdUI || _loadingAdUI->isEnd();
}

void AdManager::startAd(AdId adId, Callback<void(AdResult)> onAdEnded, bool isplaymedaleffect, bool isOutWithHalfFade,
                        bool isUpdateMedalUI) {
    // A refused start answers before anything is touched: the advert under way keeps its back key and its state.
    if (!_stateCtrl.checkCurrentState(State::AdWait) || adId == AdId::Invalid)
        return onAdEnded(AdResult::Failed);
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(Action::unowned([] {}));
    setPauseNG(true);
    _errorState = ErrorState::None;

    setHierarchyIndex(-1);
    const DataRecordAd* row = DataTableAd::find(adId);
    if (!row) {
        // A caller waits for its answer: an advert without a row fails at once rather than never.
        Problems::report("There is no advert row {}", enumName(adId));
        return onAdEnded(AdResult::Failed);
    }
    // Everything left by the advert before is cleared. If _hasAnswered stayed true, endAd() would
    // drop this advert's answer; if _popupOpened did, its errors would show no popup.
    _onAdEnded = std::move(onAdEnded);
    _hasAnswered = false;
    _popupOpened = false;
    _retryCounter = 1;
    _isPlayMedalEffect = isplaymedaleffect;
    _adResult = AdResult::None;
    _adCallbackResult = AdResult::None;
    showMask(isOutWithHalfFade, isUpdateMedalUI);
    if (_textUIs[0])
        _textUIs[0]->setSceneObjectActive(true);
    _stateCtrl.changeState(State::AdLoading);
    _playingAdData = row;
    // Counts from the start of loading. Both the time-out and the shortest stay of the loading
    // screen are measured on it.
    _loadingTimer.initTimer(TimeOutSecond);
    if (_textUIs[1])
        _textUIs[1]->setText(row->label);
    // Comes last because it reads _playingAdData, and its callbacks look at the state and flags
    // set above.
    createAdvert();
}

void AdManager::ErrorRequest() {
    recordError();
}

// While the dialog is up, further errors are ignored; going back to Request would make
// checkRequestError() handle the same failure again.
void AdManager::recordError() {
    if (_errorState != ErrorState::DisplayDialog)
        _errorState = ErrorState::Request;
}

void AdManager::createAdvert() {
    destroyAdvert();
    std::optional<AdvertKind> kind;
    if (_playingAdData->ad_type_id == AdTypeId::MovieReward)
        kind = AdvertKind::Rewarded;
    else if (_playingAdData->ad_type_id == AdTypeId::Interstitial)
        kind = AdvertKind::Interstitial;
    if (!kind)
        return;  // Another kind of row ends by the time-out.

    AdvertListener listener;
    listener.onPrepared = {
        this, [this] {
            // Once an error is on screen, a late advert is not shown over it.
            if (!_stateCtrl.checkCurrentState(State::AdLoaded) && _errorState == ErrorState::None && !_popupOpened)
                _stateCtrl.changeState(State::AdLoaded);
        }};
    listener.onPrepareFailed = {this, [this](int errorCode) {
                                    // Other error codes are passed over here, so such an advert
                                    // stays in AdLoading until the time-out opens the popup.
                                    if (errorCode == AdvertListener::NoAdvert)
                                        recordError();
                                }};
    listener.onPlayFailed = {this, &AdManager::recordError};
    listener.onClosed = {this, [this] {
                             // With an error pending or on screen, closing the advert is no
                             // success; the popup's action supplies the result instead.
                             if (_errorState == ErrorState::None)
                                 _adCallbackResult = AdResult::Success;
                         }};
    _advert = platform().adverts().create(*kind, unitIdOf(*_playingAdData), std::move(listener));
    _advert->load();
}

void AdManager::destroyAdvert() {
    _advert.reset();
}

// When the loading screen is absent or not ready this does nothing, and the advert goes on without
// it.
void AdManager::showMask(bool isOutWithHalfFade, bool isUpdateMedalUI) {
    if (!_loadingAdUI || !_loadingAdUI->isScriptReady())
        return;
    _loadingAdUI->forceResumePause();
    _loadingAdUI->startIn(isOutWithHalfFade, isUpdateMedalUI);
    setHierarchyIndex(-1);
}

void AdManager::hideMask() {
    if (_loadingAdUI && _loadingAdUI->isScriptReady())
        _loadingAdUI->startOut(_isPlayMedalEffect);
}

void AdManager::refreshLoadingText() {
    if (_textUIs[0])
        _textUIs[0]->setText(loadingText(_loadingTimer.getElapsedTime()));
}

void AdManager::processUpdate() {
    // Results are handled here rather than inside the callbacks that set them, so endAd() runs at
    // one known point of the frame, before the state's own update.
    if (_adCallbackResult != AdResult::None) {
        endAd(_adCallbackResult);
        _adCallbackResult = AdResult::None;
    }
    _stateCtrl.update();
}

void AdManager::stateAdLoading() {
    _loadingTimer.update();
    refreshLoadingText();
    // Until time runs out, a failed preparation gets its own popup text. After that the advert is
    // given up, whatever the service still reports.
    if (!_loadingTimer.isTimerEnd() || _errorState == ErrorState::DisplayDialog) {
        checkRequestError(TextGameMobile::Mobile_Ad_ErrorPrepare_Title, TextGameMobile::Mobile_Ad_ErrorPrepare_Text);
        return;
    }
    openErrorPopup(TextGameMobile::Mobile_Ad_ErrorPlay_Title, TextGameMobile::Mobile_Ad_ErrorPlay_Text);
    // Replaces the DispError that openErrorPopup() has just set. An error reported from now on is
    // still taken up, but _popupOpened keeps a second popup from opening.
    _stateCtrl.changeState(State::AdPlaying);
}

void AdManager::stateAdLoaded() {
    _loadingTimer.update();
    // The timer has run since loading began, so an advert that was slow to prepare plays at once,
    // while a quick one waits until the loading screen has been up long enough. An error that
    // arrives meanwhile is looked at only in AdPlaying.
    if (_loadingTimer.getElapsedTime() > PRELOADING_WAIT_TIME)
        playAd();
}

void AdManager::stateAdPlaying() {
    checkRequestError(TextGameMobile::Mobile_Ad_ErrorPlay_Title, TextGameMobile::Mobile_Ad_ErrorPlay_Text);
}

void AdManager::stateAdEnd() {
    destroyAdvert();
    hideMask();
    if (_textUIs[0])
        _textUIs[0]->setSceneObjectActive(false);
    // From here on startAd() accepts the next advert.
    _stateCtrl.changeState(State::AdWait);
}

void AdManager::stateAdRetry() {
    destroyAdvert();
    _retryWaitTimer.initTimer(1);
    _stateCtrl.changeState(State::AdRetryWait);
}

void AdManager::stateAdRetryWait() {
    if (!_retryWaitTimer.update())
        return;
    --_retryCounter;
    _adResult = AdResult::None;
    _adCallbackResult = AdResult::None;
    showMask(true, true);
    if (_textUIs[0])
        _textUIs[0]->setSceneObjectActive(true);
    _stateCtrl.changeState(State::AdLoading);
    _loadingTimer.initTimer(TimeOutSecond);
    createAdvert();
}

void AdManager::checkRequestError(TextGameMobile title, TextGameMobile text) {
    if (_errorState != ErrorState::Request)
        return;
    // playAd() may have hidden the interface and the cameras, so they come back before the popup
    // is opened.
    setUIRootActive(true);
    AppAdManagerMessage::sendMsg_setupShowUI();
    setCamerasActive(true);
    _errorState = ErrorState::DisplayDialog;
    openErrorPopup(title, text);
}

void AdManager::openErrorPopup(TextGameMobile title, TextGameMobile text) {
    // One popup for each advert: the flag is cleared only by startAd(), so a time-out followed by
    // a reported error asks the player once.
    if (std::exchange(_popupOpened, true))
        return;
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .titleText = localText(title),
        .msgText = localText(text),
        .action = {this,
                   [this] {
                       // Picked up by processUpdate(), which then tells the caller that the advert
                       // failed.
                       _adCallbackResult = AdResult::Failed;
                       _errorState = ErrorState::None;
                   }},
        .mode = PopupParam::Mode::System,
    });
    _stateCtrl.changeState(State::DispError);
}

void AdManager::playAd() {
    // The state changes before play() is called, so that an error reported straight away finds
    // AdPlaying there to handle it. What is paused and hidden below is brought back by endAd().
    _stateCtrl.changeState(State::AdPlaying);
    AppAdWindowUIMessage::sendMsg_setupStartPlayAd();
    SoundAcc::pauseAllBGM();
    setUIRootActive(false);
    AppAdManagerMessage::sendMsg_setupHideUI();
    if (_advert)
        _advert->play();
    setCamerasActive(false);
}

void AdManager::endAd(AdResult result) {
    // Whatever else the advert reports, its caller hears of it once.
    if (std::exchange(_hasAnswered, true))
        return;
    _adResult = result;
    // The callback is taken out of the member before it runs, so the manager no longer holds it.
    // The state is not yet AdWait at this point, so a startAd() made from inside the callback is
    // refused and answered with Failed.
    const Callback<void(AdResult)> onAdEnded = std::exchange(_onAdEnded, {});
    onAdEnded(result);
    SoundAcc::unpauseAllBGM();
    setUIRootActive(true);
    AppAdManagerMessage::sendMsg_setupShowUI();
    AppAdWindowUIMessage::sendMsg_setupFinishPlayAd();
    _stateCtrl.changeState(State::AdEnd);
    setCamerasActive(true);
}

void AdManager::onAdManagerMessage(AppAdManagerMessage& message) {
    if (message.messageType != AppAdManagerMessage::MsgType::CloseAll)
        return;
    destroyAdvert();
    if (_loadingAdUI && _loadingAdUI->isScriptReady())
        _loadingAdUI->startOut(false);
    // The caller is dropped without an answer. Marking it as answered also makes endAd() ignore a
    // result that was noted before the close.
    _hasAnswered = true;
    _onAdEnded = {};
    _stateCtrl.changeState(State::AdWait);
}

// Rebuilds the loading screen with a fresh request pack. Until the routine has finished,
// _loadingAdUI is null, and an advert started meanwhile runs without the screen.
void AdManager::onChangeLang(AppChangeLangMessage&) {
    _assetRequestPack.unloadAll();
    if (_loadingAdUI)
        _loadingAdUI->destroySelfSceneObject();
    _loadingAdUI = nullptr;
    _assetRequestPack = FwAssetRequestPack();
    _assetRequestPack.setup({LoadingAdResource});
    Routine::start(this, reloadLoadingScreen());
}

Routine AdManager::reloadLoadingScreen() {
    // Waits a frame at a time, because the screen can be made only once its resource has arrived.
    while (!_assetRequestPack.isDone())
        co_await NextFrame;
    _loadingAdUI = _assetRequestPack.instantiateUI<LoadingAdUI>(0, CanvasType::FrontMost);
    if (_loadingAdUI)
        _loadingAdUI->setSceneObjectActive(false);
}

}  // namespace tide
