#pragma once

#include "data/sound/sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_goods_picture_ui.h"

namespace tide {

/// What the shop's celebration of a purchase and the lesson's gift of rods share: over the goods' picture a banner
/// comes in and goes out, and then the picture plays its release or level-up. Each runs these as steps of its own
/// states.
class ShopCelebrationUIBase : public FwAnimUIBase {
protected:
    /// The banner's clips on the panel's animator.
    enum class BannerAnimId { In, Out };

    /// A step of the banner's state: at step 0 its way in plays, once that has ended its way out, and once that has
    /// ended too the answer is true. What the banner shows is set before step 0.
    template <class State>
    bool stepBannerInThenOut(FwStateSimpleController<State>& states) {
        switch (states.getStateStep()) {
            case 0:
                playAnimation(BannerAnimId::In);
                states.nextStep();
                return false;
            case 1:
                if (!isPlayingAnimation()) {
                    playAnimation(BannerAnimId::Out);
                    states.nextStep();
                }
                return false;
            default: return !isPlayingAnimation();
        }
    }

    /// A step of the state after the banner: at step 0 the picture starts its release or level-up, with its sound;
    /// true once the picture has ended.
    template <class State>
    static bool stepPictureRelease(ShopGoodsPictureUI& picture, FwStateSimpleController<State>& states) {
        if (states.getStateStep() == 0) {
            picture.startLevelUp();
            SoundAcc::playSE(SoundSe::se_common_infight_max);
            states.nextStep();
            return false;
        }
        return picture.isEnd();
    }
};

}  // namespace tide
