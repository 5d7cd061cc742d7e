#pragma once

#include <array>
#include <vector>

#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/jewel_messages.h"

namespace tide {

class FwMovieUIBase;
class Image;
class JewelLightMoveUI;
class Sprite;
struct AppScreenFadeUIStateMessage;

/// One jewel, in any of the four colours, with its glints. In a layout: `{use: "layouts/presentation/jewel"}`.
class JewelUI final : public FwAnimUIBase {
public:
    enum class AnimId { Wait, Flash, Out, Light0, Light1, Light2, Light3, Light4, Light5 };

    void changeJewel(AppDef::JewelType type);
    AppDef::JewelType getJewelType() const { return jewelType; }
    void playWaitAnimation();
    void playFlashAnimation() { playAnimation(AnimId::Flash); }
    void playOutAnimation();
    /// Light0 to Light5.
    void playLightAnimation(int light);
    void playLight0Animation() { playLightAnimation(0); }
    void playLight1Animation() { playLightAnimation(1); }
    void playLight2Animation() { playLightAnimation(2); }
    void playLight3Animation() { playLightAnimation(3); }
    void playLight4Animation() { playLightAnimation(4); }
    void playLight5Animation() { playLightAnimation(5); }
    void end() { setSceneObjectActive(false); }
    bool isPlaying() const { return isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> jewelImage;
    Ref<Image> eff00Image;
    Ref<Image> eff01Image;
    Ref<Image> eff03Image;
    std::vector<Ref<Sprite>> jewelSprites;
    std::vector<Ref<Sprite>> eff00Sprites;
    std::vector<Ref<Sprite>> eff01Sprites;
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
};

/// A machine's board of jewels: five places for each colour, which ripple with light every few seconds. A won jewel
/// flies into its place; a complete set lights up and its light moves to the middle.
/// In a layout: `{use: "layouts/presentation/jewel_board"}`.
class JewelBoardUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, JewelEnter, CompleteLightMove, Out, End };
    enum class AnimId { In, JewelGet, JewelComp, Out };
    static constexpr int JEWEL_POINT_COUNT_MAX = 5;
    static constexpr float FLASH_TIME = 0.1f;
    static constexpr float FLASH_INTERVAL = 4.0f;
    static constexpr int ColourCount = toUnderlying(AppDef::JewelType::Count);

    /// The places of one colour.
    struct JewelPosSet {
        std::vector<Ref<SceneObject>> posObjects;
        Ref<SceneObject> getPosObject(int index) const;
        void describe(Fields& fields) { fields("posObjects", posObjects); }
    };

    /// Before it loads: a board in a play also has a worm-hole movie.
    void initialize(bool isFishing) { this->isFishing = isFishing; }
    void startIn();
    void startOut();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }

    /// Shows the first `count` jewels of a colour; more than it has places changes nothing.
    void setJewel(AppDef::JewelType type, int count);
    void setJewelActive(AppDef::JewelType type, bool isActive);
    void playJewelLight5Animation(AppDef::JewelType type, int slot);
    /// The world origin when the place is missing.
    Vec3 getEnterPos(AppDef::JewelType type, int slot) const;
    void startJewelGetAnimation(AppDef::JewelType type, int count);
    void sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState state);
    /// Whether a jewel of any colour is shown in that place.
    bool checkJewelExist(int index) const;
    void playWormHoleMovie(AppDef::JewelType type);
    /// How many jewels of a colour are shown.
    int countShownJewels(AppDef::JewelType type) const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn(int step);
    void stateStay(int step);
    void stateJewelEnter(int step);
    void stateOut(int step);

    void callbackJewelEnterStart(AppJewelEnterStartMessage& message);
    void callbackJewelCompleteLightMove(AppJewelCompleteLightMoveUICtrlMessage& message);
    void callbackJewelCompleteState(AppJewelCompleteUIStateMessage& message);
    void callbackScreenFadeState(AppScreenFadeUIStateMessage& message);
    Ref<JewelUI> jewelAt(AppDef::JewelType type, int slot) const;

    std::vector<Ref<Sprite>> eff00Sprites;
    std::vector<JewelPosSet> jewelSets;
    Ref<JewelUI> jewelPrefab;
    Ref<JewelLightMoveUI> lightMovePrefab;
    Ref<Image> eff01Image;
    FwStateController<State> stateCtrl{State::End};
    std::array<std::array<Ref<JewelUI>, JEWEL_POINT_COUNT_MAX>, ColourCount> jewelUIs;
    Ref<JewelUI> enterJewelUI;
    JewelEnterParam jewelEnterParam;
    Vec3 enterPos{};
    Ref<JewelLightMoveUI> lightMoveUI;
    FwTimer enterTimer;
    int flashIndex = 0;
    FwTimer flashTimer;
    bool isFishing = true;
    Ref<FwMovieUIBase> wormHoleMovie;
    float wormHoleAlpha = 0;
};

}  // namespace tide
