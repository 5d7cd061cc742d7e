#pragma once

#include <memory>
#include <optional>

#include "data/ids/system_ids.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/async.h"
#include "engine/platform/services/adverts.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwTextUIBase;
class LoadingAdUI;
struct AppAdManagerMessage;
struct AppChangeLangMessage;
struct DataRecordAd;

/// How an advert went: watched to its end, or not.
enum class AdResult { None, Success, Failed };

/// The advert layer that the advert manager lives on; it has nothing of its own.
class AdUI final : public FwUIBase {};

/// Plays one full-screen advert at a time: covers the screen while it loads, hides the game while it plays, and tells
/// the caller how it went, exactly once. A failure shows the advert error popup first.
class AdManager final : public FwScriptSingletonBase<AdManager> {
public:
    enum class State { AdLoading, AdLoaded, AdPlaying, AdEnd, AdWait, AdRetry, AdRetryWait, DispError };
    enum class ErrorState { None, Request, DisplayDialog };
    enum class TextId { Loading, DummyTitle, Count };

    static constexpr float TimeOutSecond = 30;
    /// A loaded advert still shows the loading screen this long from the start.
    static constexpr float PRELOADING_WAIT_TIME = 1;

    /// Starts the advert of `adId`. A start while another advert runs, or for no advert, answers Failed at once.
    /// `isplaymedaleffect`: the loading screen announces the medal reward as it goes out after a paid offer.
    void startAd(AdId adId, Callback<void(AdResult)> onAdEnded, bool isplaymedaleffect, bool isOutWithHalfFade,
                 bool isUpdateMedalUI);
    bool isLoadingAdUIEnd() const;
    State getState() const { return _stateCtrl.getCurrentState(); }
    /// Records that the advert could not be requested.
    void ErrorRequest();

    // The statistics of the advert offers.
    static void SendApplicationLogShowCMPopup(AdId adId);
    static void SendApplicationLogClickCMPopup(AdId adId);
    /// The unit of the advert's row in the player's language; none when there is no such row.
    static std::optional<std::string> convertAdID(AdId adId);
    /// The unit id rule: the Japanese slot when the game is played in Japanese, else the other.
    static std::string unitIdOf(const DataRecordAd& row);

    /// Holds the sound effects and jingles still while an advert plays, or lets them go on.
    static void pauseEffects(bool isPause);

    /// The "Now Loading" line after this long: one to three dots, changing every half second.
    static std::string loadingText(float elapsedSeconds);

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateAdLoading();
    void stateAdLoaded();
    void stateAdPlaying();
    void stateAdEnd();
    void stateAdRetry();
    void stateAdRetryWait();

    void onChangeLang(AppChangeLangMessage& message);
    void onAdManagerMessage(AppAdManagerMessage& message);
    Routine reloadLoadingScreen();

    void showMask(bool isOutWithHalfFade, bool isUpdateMedalUI);
    void hideMask();
    void createAdvert();
    void destroyAdvert();
    void checkRequestError(TextGameMobile title, TextGameMobile text);
    void openErrorPopup(TextGameMobile title, TextGameMobile text);
    void playAd();
    void endAd(AdResult result);
    void recordError();
    void refreshLoadingText();

    std::array<Ref<FwTextUIBase>, 2> _textUIs;
    Ref<SceneObject> _adMaskObject;
    Ref<SceneObject> _dummyAdObject;
    FwStateSimpleController<State> _stateCtrl{State::AdWait};
    const DataRecordAd* _playingAdData = nullptr;
    FwTimer _loadingTimer;
    AdResult _adResult = AdResult::None;
    Callback<void(AdResult)> _onAdEnded;
    std::unique_ptr<Advert> _advert;
    AdResult _adCallbackResult = AdResult::None;
    FwTimer _retryWaitTimer;
    int32_t _retryCounter = 0;
    FwAssetRequestPack _assetRequestPack;
    Ref<LoadingAdUI> _loadingAdUI;
    bool _isPlayMedalEffect = true;
    bool _popupOpened = false;
    ErrorState _errorState = ErrorState::None;
    /// The caller has had its answer for the advert under way.
    bool _hasAnswered = true;
};

}  // namespace tide
