#pragma once

#include <array>
#include <optional>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/ids/fish_class_ids.h"
#include "engine/core/math.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
class Image;
class Sprite;
struct DataRecordFishGetSetting;

/// The damage that a skill did to the hooked fish, over the float.
class FishDamageUI final : public AppAnimUIBase {
public:
    using DamageType = AppFishDamageUICtrlMessage::DamageType;
    /// The badge is kept inside this part of the front canvas: lowest y, highest y, lowest x, highest x.
    static constexpr std::array DISP_AREA{-450.0f, 250.0f, -720.0f, 670.0f};

    /// The clip of a damage type: the three largest share one.
    static int clipOf(DamageType type);
    static Vec2 clampToDispArea(Vec2 point);

    void startIn(DamageType damageType, Vec3 worldPosition);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<Image>, 3> _images;
    std::array<Ref<Sprite>, 5> _damageSprites;
};

/// The board that a seat shows while it waits for an event: a monster on its way, which shakes it as it comes close,
/// or the phantom sea that a key fish has opened.
class InfoWaitingUI final : public AppAnimUIBase {
public:
    enum class BoardType { Normal, Monster, GoldMonoster, Caution, Count };
    using TextType = AppInfoWaitingCtrlMessage::TextType;

    void startIn(TextType textType);
    void startShake();
    void endShake();
    void startOut();
    bool isOutOrEnd() const { return isEnd() || _stateCtrl.checkCurrentState(State::Out); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isShaking() const { return _stateCtrl.checkCurrentState(State::Shake); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Shake, Out, End };
    enum class AnimId { In, Stay, Shake, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<Image> _board0Image;
    Ref<Image> _board1Image;
    Ref<Image> _textImage;
    std::array<Ref<Sprite>, 4> _board0Sprites;
    std::array<Ref<Sprite>, 4> _board1Sprites;
    std::array<Ref<Sprite>, 3> _textSprites;
    /// Its words, which follow its sign.
    Ref<FwTextUIBase> _captionText;
};

/// A jewel won, for the jewel board: it stays three seconds and goes.
class JewelNoticeUI final : public HudStatePanelUI {
public:
    enum class JewelCountType { One, Two };
    static constexpr float STAY_TIME = 3.0f;

    void startIn(int jewelType, JewelCountType countType);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void startOut();

    Ref<FwTextUIBase> _jewelNoticeText;
    FwTimeWaiter _timeWaiter;
};

/// The settings of the catch presentation.
namespace FishGetSetting {

const DataRecordFishGetSetting* getData(FishGetSettingId id);
std::optional<std::string> getValue(FishGetSettingId id);
/// 0 when there is no such setting, or it is no number.
float getValueFloat(FishGetSettingId id);

}  // namespace FishGetSetting

}  // namespace tide
