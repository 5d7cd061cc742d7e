#pragma once

#include <array>

#include "data/ids/particle_id.h"
#include "framework/media/render/fw_model_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

class FwAssetRequest;
class FwPlayableAnimator;
class Texture;

/// A spare skin of ice that sits over a float and cracks as it is struck. It hides itself until it is started.
class MdlFreezeFloatObjectUnit final : public FwModelBase {
public:
    enum class TexType { Normal, Break, Count };
    enum class State { In, Stay, Out, End };

    void setTextures(Ref<Texture> normal, Ref<Texture> broken) { _texArr = {normal, broken}; }
    /// Follows the float from now on.
    void startIn(Ref<SceneObject> uki);
    void startOut(bool isImmediate = false);
    /// True while it is going away.
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::Out); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    /// A blow of this strength, 0 to 1; at half or less the ice shows its cracks.
    void Attack(float rate);
    void changeTex(TexType type, bool force = false);
    TexType getTexType() const { return _texType; }
    /// Takes every clip of the request, unless it has an animator already.
    void initAnimResource(const FwAssetRequest& request);
    void playEffect(ParticleId particle);

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLastUpdate() override;

    void stateIn(int step);
    void stateOut(int step);

    std::array<Ref<Texture>, size_t(TexType::Count)> _texArr{};
    Material* _texMat = nullptr;
    FwStateController<State> _stateCtrl{State::End};
    Ref<FwPlayableAnimator> _playAnim;
    Ref<SceneObject> _ukiTransPtr;
    TexType _texType = TexType::Count;
};

/// The line's counterpart of the ice: a model with nothing of its own to do.
class MdlFreezeLineObjectUnit final : public FwModelBase {};

}  // namespace tide
