#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/app_def.h"
#include "data/particles/particle_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class Image;
class Sprite;

/// The keyhole that opens the way to a phantom stage: drawn at the key fish, it turns open in five steps with a
/// twinkle and a line of light, and then reports End. The in-game screen makes one from
/// `layouts/presentation/keyhole` and starts it on AppMaboroshiKeyholeUICtrlMessage.
class MaboroshiKeyholeUI final : public FwAnimUIBase {
public:
    enum class State { In, End };
    enum class AnimId { In0, In1, In2, In3, In4, Count };
    static constexpr float IN0_INTERVAL_TIME = 0.25f;

    /// At the key fish's place in the world.
    void startIn(float x, float y, float z);
    /// The length of all its clips together; the pause after the first is left out.
    float getTotalAnimationTime() const;
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void sendEndMessage();
    void playLineParticle();
    void stopLineParticle();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn(int step);
    void stateEnd(int) {}
    bool isClipOver() const { return !isPlayingAnimation(); }

    Ref<SceneObject> keyFishOffset;
    Ref<SceneObject> keyFishTransform;
    FwStateController<State> stateCtrl{State::End};
    uint32_t particleHandleId = ParticleAcc::InvalidHandle;
    FwTimeWaiter timeWaiter;
};

/// The title banner of a phantom stage, with a medallion for each of the five. The in-game screen makes one from
/// `layouts/presentation/phantom_title` and starts it on AppMaboroshiTitleUICtrlMessage, once the play has arrived.
class MaboroshiTitleUI final : public FwAnimUIBase {
public:
    enum class State { In, End };
    enum class MaboroshiIndex { Koori, Kaichu, Yoru, Space, Crystal, Count };
    enum class AnimId { StageTitle_0, StageTitle_1, StageTitle_2, StageTitle_3, StageTitle_4 };
    /// None for a stage that is no phantom stage.
    static std::optional<MaboroshiIndex> toMaboroshiIndex(AppDef::StageIdx stageIdx);

    void startIn(AppDef::StageIdx stageIdx);
    void startIn(MaboroshiIndex index);
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateEnd() {}

    Ref<Image> titleImages;
    std::vector<Ref<Sprite>> titleSprites;
    FwStateSimpleController<State> stateCtrl{State::End};
    MaboroshiIndex maboroshiIndex = MaboroshiIndex::Koori;
};

}  // namespace tide
