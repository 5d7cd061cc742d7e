#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/sound/sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

class FwPlayableAnimator;
class Image;
class Sprite;

/// An announcement that fills the screen. Idle, it counts as ended.
class AlertUIBase : public FwAnimUIBase {
public:
    /// For an alert that needs nothing more to begin; the treasure target's is such.
    virtual void startIn() {}
    virtual void forceEndAlert() = 0;
    virtual bool isAlertEnd() const = 0;

protected:
    /// Makes a template's copy under a parent and answers its T.
    template <class T>
    Ref<T> instantiate(const Ref<FwAnimUIBase>& prefab, Ref<SceneObject> parent);
    void show() { setSceneObjectActive(true); }
    void hide() { setSceneObjectActive(false); }
};

/// The flashes of the monster alert, with the buzz of the phone.
class AlertEffectUI final : public FwAnimUIBase {
public:
    enum class State { NormalEffect, GoldEffect, GoldEffectPlaying, End };
    enum class AnimId { NormalEffect, GoldEffect };
    static constexpr float GOLD_EFFECT_DELAYTIME = 2.5f;
    static constexpr float GOLD_EFFECT_PlAYING_TIME = 2.0f;
    static constexpr int VIBRATION_TIME_FLASH = 300;
    static constexpr int VIBRATION_TIME_EFFECT = 1000;

    /// Flashes `alertCount` times; it counts as ended as the last flash begins.
    void startNormalEffect(int alertCount, bool isGold);
    void startGoldEffect();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

private:
    void processAwake() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateNormalEffect();
    void stateGoldEffect();
    void stateGoldEffectPlaying();
    void stateEnd() {}
    void flash();

    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimer timer;
    FwIndex normalPlayingCount;
    bool isGold = false;
};

/// The gold banner that follows a gold monster's alert: it flashes three times and goes.
class AlertGoldAppearUI final : public AlertUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class EffectAnimId { Flash };
    enum class PrefabType { Point, AuctionPoint, Count };
    enum class PosObjType { LegendPoint, GoldLegendPoint, MaboroshiPoint, Count };
    enum class GoldType { Monster, Legend, WonderShadowMore, Maboroshi, Auction, Count };
    static constexpr int EFFECT_FLASH_COUNT = 3;

    void initScript() {}
    void startIn(GoldType goldType, const std::vector<int>& points = {});
    void startIn(GoldType goldType, int point) { startIn(goldType, std::vector<int>{point}); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool isAlertEnd() const override { return isEnd(); }
    void forceEndAlert() override;
    void playFlashAnimation();
    void updateFlashAnimation();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();
    void stateOut();
    void stateEnd() {}

    std::array<Ref<FwAnimUIBase>, toIndex(PrefabType::Count)> prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> posObjects;
    Ref<Image> textImage;
    std::vector<Ref<Sprite>> textSprites;
    Ref<Image> signImage;
    std::vector<Ref<Sprite>> signSprites;
    Ref<Image> signEffImage;
    std::vector<Ref<Sprite>> signEffSprites;
    Ref<FwPlayableAnimator> effectPlayableAnimator;
    FwStateSimpleController<State> stateCtrl{State::End};
    int effectCount = 0;
};

/// "Monster!": the alert of a monster's arrival, in an ordinary and a gold form.
class AlertMonsterUI final : public AlertUIBase {
public:
    enum class State { In, Stay, Out, GoldAppear, End };
    enum class AnimId { In, Out, GoldIn, GoldOut };
    enum class PrefabType { AlertGold, Count };
    enum class PosObjType { MonsterPoint, GoldMonsterPoint, Count };
    enum class TextSpriteType { Monster };
    enum class MonsterAlertType { Monster, GoldMonster };
    static constexpr float ALERT_THREE_SHAKE_START_TIME = 3.2f;

    void initScript() {}
    /// A long alert flashes three times instead of two.
    void setLongAlert(bool isLong) { isLongAlert = isLong; }
    virtual void startIn(MonsterAlertType type, const std::vector<int>& alertPoints);
    virtual void startIn(MonsterAlertType type, int point) { startIn(type, std::vector<int>{point}); }
    void startOut();
    bool isGold() const { return monsterAlertType == MonsterAlertType::GoldMonster; }
    static void playMonsterAlertVoice(MonsterAlertType type);
    void forceEndAlert() override;
    bool isAlertEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    static int getSpriteIndex(MonsterAlertType) { return 0; }
    static int getSpriteIndexSub(MonsterAlertType) { return 0; }
    static int getAlertGoldType(MonsterAlertType) { return 0; }
    static int getAlertGoldTypeSub(MonsterAlertType) { return 0; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay();
    void stateOut();
    void stateGoldAppear();
    void stateEnd() {}

    Ref<AlertEffectUI> alertEffectUI;
    std::array<Ref<FwAnimUIBase>, toIndex(PrefabType::Count)> prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> posObjects;
    Ref<Image> textImage;
    std::vector<Ref<Sprite>> textSprites;
    Ref<Image> textEffImage;
    std::vector<Ref<Sprite>> textEffSprites;
    Ref<Image> signImage;
    std::vector<Ref<Sprite>> signSprites;
    Ref<Image> signEffImage;
    std::vector<Ref<Sprite>> signEffSprites;
    FwStateSimpleController<State> stateCtrl{State::End};
    MonsterAlertType monsterAlertType = MonsterAlertType::Monster;
    Ref<AlertGoldAppearUI> alertGoldAppearUI;
    FwTimer alertTimer;
    std::vector<int> points;
    bool isLongAlert = false;
};

/// "A great fish!": holds five seconds, with a second call once the first has ended.
class AlertGreatUI final : public AlertUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class PrefabType { Point, Count };
    enum class PosObjType { Point, Count };
    static constexpr float STAY_TIME = 5;

    void initScript() {}
    void startIn(bool isAddGreat, int point = 0);
    void startOut();
    void forceEndAlert() override;
    bool isAlertEnd() const override { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay();
    void stateOut();
    void stateEnd() {}

    std::array<Ref<FwAnimUIBase>, toIndex(PrefabType::Count)> prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> posObjects;
    Ref<FwPlayableAnimator> effAnimator;
    Ref<Image> textImage;
    std::vector<Ref<Sprite>> textSprites;
    std::vector<Ref<SceneObject>> textObjects;  ///< The words for a great fish and for another one.
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    SoundHandle voiceHandleId;
};

/// Directs the alerts of a play. Each startAlert reports Started; Ended follows when its alert has gone, or at the
/// next frame for a kind that has nothing to show. In a layout: `{use: "layouts/presentation/alert"}`.
class AlertUIController final : public FwAnimUIBase {
public:
    enum class AlertType {
        Monster,
        MonsterGold,
        Legend,
        LegendGold,
        Great,
        Key,
        TreasureTarget,
        Lumotto,
        GoldLumotto,
        WonderShadow,
        WonderShadowMore,
        GreatAdd,
        Maboroshi,
        Count,
        Invalid = -1
    };
    enum class PrefabType { Monster, Great, TresureTarget, Count };
    enum class State { Alerting, End };

    /// The controller's kind for a kind that the play sends; none for a kind that it does not know.
    static std::optional<AlertType> fromMessageType(AppAlertUICtrlMessage::AlertType type);
    static AppAlertUICtrlMessage::AlertType toMessageType(AlertType type);

    void initScript() {}
    void startAlert(AlertType alertType, const std::vector<int>& points);
    /// As the play sends it; a kind without a counterpart still reports Started and Ended.
    void startAlert(AppAlertUICtrlMessage::AlertType alertType, const std::vector<int>& points);
    void setStageId(uint32_t stageId);
    void forceEndAlert();
    void sendAlertStateMessage(AppAlertUIStateMessage::AlertState state);
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateAlerting();
    void stateEnd() {}

    std::array<Ref<AlertUIBase>, toIndex(PrefabType::Count)> prefabs;
    FwStateSimpleController<State> stateCtrl{State::End};
    Ref<AlertMonsterUI> alertMonsterUI;
    Ref<AlertGreatUI> alertGreatUI;
    Ref<AlertUIBase> treasureTargetUI;
    std::array<Ref<AlertUIBase>, toIndex(AlertType::Count)> alertUIs;
    Ref<AlertUIBase> currentAlertUI;
    AppAlertUICtrlMessage::AlertType currentAlertType = AppAlertUICtrlMessage::AlertType::Invalid;
};

}  // namespace tide
