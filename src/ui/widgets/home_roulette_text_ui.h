#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_date_timer.h"

namespace tide {

class FwRichTextUI;

/// The little balloon that calls the player: over the wheel's tab while it can be turned, over the book's tab and over
/// a book on the shelf while a reward waits. It shows only once started, and a wheel balloon goes out at once when the
/// wheel cannot be turned yet.
class HomeRouletteTextUI final : public FwAnimUIBase {
public:
    enum class Type { Roulette, Reward, None };
    enum class ObjectType { On, Off, Count };
    enum class TextType { Remain, Time, RoulettePlay, Count };

    void startIn(Type type);
    void startOut();
    void setParticleActive(bool isActive);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Type getType() const { return _type; }

    void describe(Fields& fields) override;

private:
    enum class State { InRoulette, InReward, Stay, Out, End };
    enum class AnimId { On_FadeIn, On_FadeOut, Off_FadeIn, Off_FadeOut, On_Loop, Off_Loop };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void startInRoulette();
    void startInReward();
    void stateInRoulette();
    void stateStay();
    void updateTime();
    bool isPlayable();
    void showObjects(bool isOn, bool isOff);

    std::array<Ref<SceneObject>, static_cast<size_t>(ObjectType::Count)> _objectList;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<SceneObject> _particle;
    FwDateTimer _nextTimer;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Type _type = Type::None;
    AnimId _loop = AnimId::On_Loop;
};

}  // namespace tide
