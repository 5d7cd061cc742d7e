#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_purchase.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;

/// What the goods picture shows for a purchase: the picture, the words on its plates and which plates are up.
struct ShopPictureLook {
    enum class Picture { Rod, Stage };
    /// The plates of the panel: the level change, the headline, and what the new level brings.
    enum Plate { LevelPlate = 0, ReleasePlate = 1, BonusPlate = 2, PlateCount = 5 };

    Picture picture = Picture::Rod;
    int pictureIndex = 0;  ///< Of the rod pictures, or of the stage pictures by home select index.
    std::string stageLevelUp, addFish, addMedal, release, release2;
    std::array<bool, PlateCount> plates{};
};

/// `goods` may be null (a rod given away rather than bought); `isUltraRodGift` is the first lesson's rod.
ShopPictureLook makeShopPictureLook(ShopBuyImageType type, ArcadeStageId stageId, int stageLevel,
                                    const DataRecordShop* goods, bool isUltraRodGift);

/// The picture of newly bought goods in the middle of the screen: a rod or a stage, with a headline saying what it
/// is and, for a stage's new level, the change of level and what it brings. It comes in, holds, plays its release
/// or level-up when asked, and goes out by itself; a touch during the release jumps to its end.
class ShopGoodsPictureUI final : public FwAnimUIBase {
public:
    using ImageType = ShopBuyImageType;
    static constexpr int StageLevelMax = ShopStageLevelMax;
    enum class State { In, Stay, LevelUp, Out, End };
    enum class AnimId { In, LevelUp, Out, Release };

    /// `stageLevel` is the level just reached; `goods` may be null for a rod that was given.
    void startIn(ImageType imageType, ArcadeStageId arcadeStageId, int stageLevel, const DataRecordShop* goods);
    void startLevelUp();
    /// Jumps to the end of the release or level-up, from wherever the panel is.
    void Skip();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    void describe(Fields& fields) override;

private:
    /// Where a skip lands in the release (11 of its 21 frames) and in the level-up (13 of 21): just past the moment
    /// the lock breaks or the level turns over.
    static constexpr float _skipAnimationFrame = 11.f / 21.f;
    static constexpr float _skipAnimationFrame2 = 13.f / 21.f;

    void processAwake() override;
    void processUpdate() override;
    void setup();
    void stateLevelUp();
    void SkipAnimation();
    AnimId levelUpClip() const;

    std::vector<Ref<Sprite>> _stageGoods;
    std::vector<Ref<Sprite>> _rodGoods;
    Ref<Image> _image;
    Ref<FwRichTextUI> _textStageLevelUp;
    Ref<FwRichTextUI> _textAddFish;
    Ref<FwRichTextUI> _textAddMedal;
    Ref<FwRichTextUI> _textRelease;
    Ref<FwRichTextUI> _textRelease2;
    std::array<Ref<SceneObject>, ShopPictureLook::PlateCount> _plate;

    FwStateSimpleController<State> _stateCtrl{State::End};
    ImageType _imageType = ImageType::Count;
    int _stageLevel = 0;
    ArcadeStageId _arcadeStageId = ArcadeStageId::Invalid;
    const DataRecordShop* _goods = nullptr;
    bool _isSkip = false;
};

}  // namespace tide
