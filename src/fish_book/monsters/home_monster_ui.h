#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwParticle;
class FwPlayableAnimator;
class Image;
class Sprite;

/// One monster of the collection. Collected before, it is simply there; revealed now, it comes in with a flourish and
/// a sound. Until then its slot shows a stand-in, which it puts away when it shows.
class HomeMonsterUI final : public FwAnimUIBase {
public:
    void startIn();
    /// Shown as its coming in leaves it, without a sound.
    void playAnimationLastFrame();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// The monster as its slot shows it, and the medallion that it stands in, for the popup that announces it.
    Ref<Sprite> getPicture() const;
    Ref<Sprite> getPictureFrame() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void show();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<SceneObject> _unknown;  ///< The porthole and question marks that stand in for the monster.
    Ref<Image> _picture;
    Ref<Image> _pictureFrame;
};

/// The celebration of a full collection: a banner with the four harbour guides cheering. It plays once and stays.
class HomeMonsterCompleteUI final : public FwAnimUIBase {
public:
    static constexpr int CHARACTER_NUM = 4;

    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class WindowAnimId { In };
    enum class CharaAnimId { In };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateOut();

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<FwPlayableAnimator>, CHARACTER_NUM> _characters;
    Ref<FwParticle> _particle;
};

}  // namespace tide
