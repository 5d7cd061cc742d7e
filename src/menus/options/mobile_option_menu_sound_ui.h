#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <optional>
#include "data/sound/sound_ids.h"

#include "engine/core/callback.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "menus/options/mobile_option_tab_ui.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;
class Slider;

/// The volume, 0 to 100, that a slider at this position gives when dragged: whole steps, rounded down.
int volumeOfSliderPosition(float position);

/// One volume row of the Sound tab: a title, a slider, the number, and a minus and a plus button. A change is heard at
/// once and kept in the save's options at once. A drag of the effects or voices slider plays a sample a moment after
/// the finger has stopped; the voice row also speaks at each step of its buttons.
class MobileOptionMenuSoundParamUI final : public FwUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class ButtonId { Add, Sub };
    TIDE_MEMBER_ENUM(SoundType, int32_t, Bgm, Se, Voice, Count);

    static constexpr int VALUE_MIN = 0;
    static constexpr int VALUE_MAX = 100;
    static constexpr float VALUEF_MIN = 0.0f;
    static constexpr float VALUEF_MAX = 1.0f;
    static constexpr float VALUE_CHANGE_PLAY_TIME = 0.2f;  ///< The quiet after a drag before the sample plays.
    static constexpr std::array<SoundVoice, 4> VOICE_IDS{
        SoundVoice::vo_arc_fish_battle_yell_general_000, SoundVoice::vo_arc_fish_battle_yell_general_001,
        SoundVoice::vo_arc_fish_battle_yell_general_002, SoundVoice::vo_arc_fish_battle_yell_great_003};

    void startIn(SoundType type);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Shows, applies and keeps a value, clamped to 0..100, without the sample that a drag plays.
    void setValue(int value);
    /// Back to full volume for that row type.
    void resetValue(SoundType type);
    int getValue() const { return _value; }
    SoundType getSoundType() const { return _soundType; }

    /// Nothing raises it: the row listens to its own slider directly.
    Event<float> OnSliderValueChangeEvent;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn();
    void onSlider(float position);
    void onStep(uint32_t id, Ref<ButtonUIBase>);
    void applyValue(int value);
    void playValueChangeSound();

    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _barText;
    Ref<Slider> _sliderObj;
    std::vector<Ref<ButtonUI>> _buttons;
    FwStateSimpleController<State> _stateCtrl{State::End};
    bool _touchFlag = false;
    SoundType _soundType = SoundType::Count;
    float _valueChangeTimer = VALUE_CHANGE_PLAY_TIME;
    bool _isValueChangeTimerEnable = true;
    SoundHandle _soundHandle;  ///< The last sample voice, stopped before the next.
    int _value = VALUE_MAX;
    std::optional<int> _settingValue;  ///< The value that setValue is moving the slider to.
};

/// The Sound tab: music, effects and voices, and a button that puts all three back to full after a question.
class MobileOptionMenuSoundUI final : public MobileOptionTabUI {
public:
    enum class ButtonId { FirstSet };

    void startIn();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;

    void onButton(uint32_t id, Ref<ButtonUIBase>);
    void onResetYes();
    void onResetNo();

    std::vector<Ref<MobileOptionMenuSoundParamUI>> _soundParams;
    std::vector<Ref<ButtonUI>> _buttons;
};

}  // namespace tide
