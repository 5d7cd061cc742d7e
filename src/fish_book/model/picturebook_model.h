#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_model_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

class AnimationClip;
class FwPlayableAnimator;

/// The 3D book that stands behind the book screens: it comes in closed, idles, opens on a stage's book, closes again
/// and goes out. It also owns the set-up of the front camera and of the light that the book's 3D content is lit by.
class PicturebookModel : public FwModelBase {
public:
    static constexpr std::string_view PICTUREBOOK_LIGHT_NAME = "PicturebookLight";
    TIDE_MEMBER_ENUM(AnimId, int32_t, Close, In, Open, Out, Wait, Count);

    /// The clips, in the order of AnimId.
    void initScript(std::span<const Ref<AnimationClip>> clips);

    // Each replaces whatever plays.
    void startIn();
    void startOpen();
    void startClose();
    void startOut();
    bool isWait() const { return _stateCtrl.checkCurrentState(State::Wait); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// The front camera looks at the book from 35 units, in perspective, as wide in a narrow window as at 16:9.
    static void setupPicturebookCamera();
    /// A new white sun named PICTUREBOOK_LIGHT_NAME, for the front layer alone.
    static void setupPicturebookLight();
    static void removePicturebookLight();

protected:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    enum class State { In, Wait, Open, Stay, Close, Out, End };

    void play(AnimId id);
    void stateIn();
    void stateOpen();
    void stateClose();
    void stateOut();

    Ref<FwPlayableAnimator> _playableAnimator;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The same book, for the card album.
class CardalbumModel final : public PicturebookModel {};

/// Loads a book model by its kind and makes it.
class PicturebookModelLoader {
public:
    TIDE_MEMBER_ENUM(BookType, int32_t, PictureBook, Cardalbum, Count);
    static constexpr std::array<std::string_view, 2> MODEL_PATHS{"download/_res_/model/picturebook_abpack",
                                                                 "download/_res_/model/cardalbum_abpack"};
    static constexpr std::array<std::string_view, 2> MAIN_OBJECT_NAMES{"Mdl_Picturebook", "Mdl_Cardalbum"};

    /// Drops any earlier load.
    void startLoad(BookType type);
    bool isLoadEnd() const { return _assetRequestPack && _assetRequestPack->isDone(); }
    /// Null before the load has ended.
    template <class T = PicturebookModel>
    Ref<T> instantiate(ModelLayerType layer) const {
        const Ref<T> model = isLoadEnd() ? _assetRequestPack->safeInstantiateModelByMainAsset<T>(0, layer) : nullptr;
        if (model)
            giveClips(*model);
        return model;
    }

private:
    void giveClips(PicturebookModel& model) const;

    std::optional<FwAssetRequestPack> _assetRequestPack;
};

}  // namespace tide
