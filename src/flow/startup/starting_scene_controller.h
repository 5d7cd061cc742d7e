#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/system/fw_lang.h"
#include "framework/util/fw_timer.h"

namespace tide {

class StartingBGUI;
class StartingLanguageSettingPopupUI;
class StartingPurchaseCautionUI;
struct FwTouchMessage;

/// The text and voice languages that a device's language gives, or nothing when the player must be asked.
struct DeviceLanguages {
    FwLang::Lang text;
    FwLang::Lang voice;
};
std::optional<DeviceLanguages> languagesOfDevice(std::string_view deviceLanguage);

/// The start-up screen: it settles the language (from the device, or by asking), switches the game to it, and shows
/// the caution for a few seconds or until a touch. Then the director hands over to the title.
class StartingSceneController final : public FwSceneControllerBase {
public:
    /// Seconds before a touch counts, and after which the caution leaves by itself.
    static constexpr float CAUTION_DISP_TIME = 4.0f;
    static constexpr float CAUTION_TOUCH_DISABLE_TIME = 0.0f;
    static constexpr float CAUTION_DISP_AUTO_OUT_TIME = 4.0f;

    void initSceneController() {}
    /// The screen has begun to show.
    void start();
    bool isStartingEnded() const { return _stateCtrl.checkCurrentState(State::StartingEnded); }

private:
    enum class State { Start, FirstBoot, LanguageLoad, Caution, StartingEnded };
    enum class FirstBootState { LocalizeCheck, LocalizeSet, LocalizeWait, SaveDataCheck };
    enum class ResType { StartingBG, StartingLanguageSettingPopup, Count };

    template <class T>
    Ref<T> instantiateUIByMainAsset(ResType resource, CanvasType canvas) const {
        return _assetRequestPack.instantiateUIByMainAsset<T>(toIndex(resource), canvas);
    }

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateFirstBoot();
    void stateLanguageLoad();
    void stateCaution();
    void onTouch(FwTouchMessage& message);
    void onLanguageDecided();
    void onCautionMade(Ref<StartingPurchaseCautionUI> caution);
    /// Takes the languages from the device, and answers whether the player must be asked instead.
    bool isNeedLanguageSettings() const;

    FwStateSimpleController<State> _stateCtrl{State::Start};
    FwAssetRequestPack _assetRequestPack;
    Ref<StartingBGUI> _startingBGUI;
    Ref<StartingPurchaseCautionUI> _startingPurchaseCautionUI;
    Ref<StartingLanguageSettingPopupUI> _startingLanguageSettingPopupUI;
    FwTimeWaiter _timeWaiter;
    bool _isLanguageLoad = false;
    bool _isCautionTouchEnable = false;
    bool _isCautionRequested = false;
};

}  // namespace tide
