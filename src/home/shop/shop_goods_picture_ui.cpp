/*
 * Chooses the picture, words and plates for a purchase and plays them through a small state
 * machine. startIn stores the purchase, fills the widgets and starts the In clip; the panel then
 * holds in Stay until startLevelUp or Skip moves it to LevelUp. The handler of that state calls
 * startOut once the clip is over, so the caller need not close the panel. The states advance from
 * processUpdate, and each change of state is paired with the clip that belongs to it.
 */
#include "home/shop/shop_goods_picture_ui.h"

#include <algorithm>

#include "data/app_def.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/tutorial_manager.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(ShopGoodsPictureUI);

namespace {

/// The rod pictures: the legend rod that the shop sells, and the ultra rod of the first lesson.
constexpr int LegendRodPicture = 0;
// Both numbers index _rodGoods, so the order of the sprites in that list must match them.
constexpr int UltraRodPicture = 2;

// Asked anew on each call: setup uses it for the words and startOut for the voice. Without a
// tutorial manager the answer is false.
bool isUltraRodLesson() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialStep() == TutorialStep::Phase5_4_rod;
}

}  // namespace

// For a rod, the stage, level and goods are not read. For a stage level, stageLevel is the level
// just reached, not the one before.
ShopPictureLook makeShopPictureLook(ShopBuyImageType type, ArcadeStageId stageId, int stageLevel,
                                    const DataRecordShop* goods, bool isUltraRodGift) {
    ShopPictureLook look;
    if (type == ShopBuyImageType::Rod) {
        look.picture = ShopPictureLook::Picture::Rod;
        look.pictureIndex = isUltraRodGift ? UltraRodPicture : LegendRodPicture;
        look.release = localText(isUltraRodGift ? "Mobile_Tutorial_GetUltraRod" : "Mobile_ShopGoods_ReleaseLegendRod");
        // The first lesson's rod is not given to keep: every play has it, paid by the cast as any rod is. Its plate
        // says so, or the first play's price would read as a broken gift.
        if (isUltraRodGift)
            look.release2 = localText("Ui_HomeTutorialUltraRodCost", AppDef::getRodCost(ArcadeRodId::Ultra));
        look.plates[ShopPictureLook::ReleasePlate] = true;
        return look;
    }
    look.picture = ShopPictureLook::Picture::Stage;
    // A negative select index falls back to the first stage picture.
    look.pictureIndex = std::max(HomeUIUtility::getSelectIndex(stageId), 0);
    if (type == ShopBuyImageType::StageOpen) {
        look.release = localText("Mobile_ShopGoods_ReleaseNewStage", AppArcadeElement::getArcadeStageName(stageId));
        look.plates[ShopPictureLook::ReleasePlate] = true;
        return look;
    }
    const std::string next =
        stageLevel == ShopStageLevelMax ? localText("Mobile_ShopGoods_Max") : std::to_string(stageLevel);
    // Reaching level 3 writes 2 and "3"; reaching level 5 writes 4 and the max text.
    look.stageLevelUp = localText("Mobile_ShopGoods_StageLevelUp", stageLevel - 1, next);
    look.addFish = localText("Mobile_ShopGoods_AddFish", goods ? getStageFishNum(*goods) : 0);
    look.addMedal = localText("Mobile_ShopGoods_AddMedal");
    look.plates[ShopPictureLook::LevelPlate] = true;
    look.plates[ShopPictureLook::ReleasePlate] = true;
    look.plates[ShopPictureLook::BonusPlate] = true;
    return look;
}

void ShopGoodsPictureUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_stageGoods", _stageGoods)("_rodGoods", _rodGoods)("_image", _image);
    fields.required("_textStageLevelUp", _textStageLevelUp)("_textAddFish", _textAddFish)("_textAddMedal",
                                                                                          _textAddMedal);
    fields.required("_textRelease", _textRelease)("_textRelease2", _textRelease2)("_plate", _plate);
}

void ShopGoodsPictureUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // LevelUp has a handler of its own, because it must watch for a touch as well as for the end
    // of its clip.
    _stateCtrl.registerState(State::LevelUp, {this, &ShopGoodsPictureUI::stateLevelUp});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    SoundAcc::loadVoice({SoundVoice::vo_arc_devend_notice_rod, SoundVoice::vo_arc_devend_notice_stage,
                         SoundVoice::vo_arc_devend_notice_fish});
    // The panel stays hidden until startIn switches it on.
    setSceneObjectActive(false);
}

void ShopGoodsPictureUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ShopGoodsPictureUI::startIn(ImageType imageType, ArcadeStageId arcadeStageId, int stageLevel,
                                 const DataRecordShop* goods) {
    setSceneObjectActive(true);
    _imageType = imageType;
    _arcadeStageId = arcadeStageId;
    _stageLevel = stageLevel;
    _goods = goods;
    // Cleared for each purchase, or a panel skipped once could not be skipped the next time.
    _isSkip = false;
    // Reads the fields stored above, so it can't move ahead of them.
    setup();
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void ShopGoodsPictureUI::setup() {
    const ShopPictureLook look = makeShopPictureLook(_imageType, _arcadeStageId, _stageLevel, _goods,
                                                     _imageType == ImageType::Rod && isUltraRodLesson());
    // Both arrays have PlateCount entries, so one index serves both. The look never raises the
    // last two plates, so they are switched off here.
    for (size_t i = 0; i < _plate.size(); ++i)
        _plate[i]->setActive(look.plates[i]);
    const std::vector<Ref<Sprite>>& sprites = look.picture == ShopPictureLook::Picture::Rod ? _rodGoods : _stageGoods;
    // An index past the end of the list leaves the sprite that was there before.
    if (static_cast<size_t>(look.pictureIndex) < sprites.size())
        _image->sprite = sprites[static_cast<size_t>(look.pictureIndex)];
    // All five texts are written each time, so that an empty one wipes the words of an earlier
    // purchase.
    _textStageLevelUp->setText(look.stageLevelUp);
    _textAddFish->setText(look.addFish);
    _textAddMedal->setText(look.addMedal);
    _textRelease->setText(look.release);
    _textRelease2->setText(look.release2);
}

ShopGoodsPictureUI::AnimId ShopGoodsPictureUI::levelUpClip() const {
    return _imageType == ImageType::StageLevel ? AnimId::LevelUp : AnimId::Release;
}

void ShopGoodsPictureUI::startLevelUp() {
    _stateCtrl.changeState(State::LevelUp);
    playAnimation(levelUpClip());
}

// The state changes first, so that stateLevelUp sees the jumped clip to its end even if the panel
// was still coming in.
void ShopGoodsPictureUI::Skip() {
    _stateCtrl.changeState(State::LevelUp);
    SkipAnimation();
}

void ShopGoodsPictureUI::SkipAnimation() {
    // Acts once per startIn. A finger held down is seen on every update, and restarting the clip
    // each time would keep it from ever ending.
    if (_isSkip)
        return;
    _isSkip = true;
    playAnimation(levelUpClip(), _imageType == ImageType::StageLevel ? _skipAnimationFrame2 : _skipAnimationFrame);
}

void ShopGoodsPictureUI::startOut() {
    // A second call while the panel is leaving, or after it has left, would replay the clip and
    // the voice.
    if (_stateCtrl.checkCurrentState(State::Out) || _stateCtrl.checkCurrentState(State::End))
        return;
    _stateCtrl.changeState(State::Out);
    playAnimation(AnimId::Out);
    switch (_imageType) {
        case ImageType::Rod:
            // The lesson's rod goes out without the voice line for a bought rod.
            if (!isUltraRodLesson())
                SoundAcc::playVoice(SoundVoice::vo_arc_devend_notice_rod);
            break;
        case ImageType::StageOpen: SoundAcc::playVoice(SoundVoice::vo_arc_devend_notice_stage); break;
        case ImageType::StageLevel: SoundAcc::playVoice(SoundVoice::vo_arc_devend_notice_fish); break;
        case ImageType::Count: break;
    }
}

void ShopGoodsPictureUI::stateLevelUp() {
    // Step 0 repeats on every update until the clip stops. nextStep then lets a later update fall
    // through to startOut.
    if (_stateCtrl.getStateStep() == 0) {
        const Ref<FwTouchManager> touch = FwTouchManager::Instance();
        if (touch && touch->isTouched())
            SkipAnimation();
        if (!isPlayingAnimation())
            _stateCtrl.nextStep();
        return;
    }
    startOut();
}

}  // namespace tide
