#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

struct AppMobileTutorialCanvasCtrlMessage;

class ButtonUI;
class FwPlayableAnimator;
class FwRichTextUI;
class HomeRouletteTextUI;
class Image;
class Sprite;

/// A book on the shelf: the stage's cover and name, a lock or what opens it, how many of its fish are in, its crowns,
/// and a badge and a balloon while a reward waits inside. A tap on an open book opens it.
class HomeBookTopStageBookUI final : public AppAnimUIBase {
public:
    enum class TextType {
        StageName,
        UnlockCaption,
        UnlockText,
        FishCountLock,
        FishCountNormalNum,
        FishCountNormalSlash,
        FishCountNormalMax,
        FishCountComplete,
        Question,
        Count
    };
    enum class SpriteBook { Inactive, Sango, BlueHole, Ruins, Ship, DeepSea, Rock, Treasure, Count };
    enum class SpriteStage { Sango, BlueHole, Ruins, Ship, DeepSea, Rock, Treasure, Count };
    enum class SpriteBadge { Updated, Lock, Shop, Count };
    enum class CrownBonusType { Bronze, Silver, Gold, Base, Count };

    void startIn(FishBookUIParam::FishBookStageData& data);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    ArcadeStageId getArcadeStage() const { return _data ? _data->getArcadeStage() : ArcadeStageId::Invalid; }
    void updateDispBadge();
    void updateDispNoticeRewardEffect(bool isActive);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    bool processLoadWait() override;
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void setText(TextType type, const std::string& text);

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<ButtonUI> _button;
    Ref<Image> _imageBook;
    Ref<Image> _imageStage;
    Ref<Image> _imageLock;
    Ref<SceneObject> _objUnlockCondition;
    Ref<SceneObject> _objFishCountLock;
    Ref<SceneObject> _objFishCountNormal;
    Ref<SceneObject> _objFishCountComplete;
    Ref<Image> _imageBadge;
    Ref<FwPlayableAnimator> _animBadge;
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteBook::Count)> _spriteBooks;
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteStage::Count)> _spriteStages;
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteBadge::Count)> _spriteBadges;
    std::array<Ref<SceneObject>, static_cast<size_t>(CrownBonusType::Count)> _crownList;
    Ref<HomeRouletteTextUI> _noticeReward;  ///< The balloon that calls for a reward waiting inside.
    Ref<SceneObject> _noticeRewardEffect;   ///< Its glow, put out while a book is open over the shelf.
    FishBookUIParam::FishBookStageData* _data = nullptr;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The shelf of the book tab: a book per stage, in the order of the picture of the book.
class HomeBookTopStageBooksUI final : public FwAnimUIBase {
public:
    void startIn(std::vector<FishBookUIParam::FishBookStageData>& books);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    void updateDispBadge();
    void updateDispNoticeRewardEffect(bool isActive);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    bool processLoadWait() override;
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    /// The lesson lifts the first stage's book above its dimming, and puts it back.
    void onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message);

    std::vector<Ref<HomeBookTopStageBookUI>> _books;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// How many fish are in all the books together, out of how many; gold once every book is full.
class HomeBookTopAchievementUI final : public FwAnimUIBase {
public:
    enum class TextType {
        NumNormal,
        SlashNormal,
        MaxNormal,
        CaptionNormal,
        NumComplete,
        SlashComplete,
        MaxComplete,
        CaptionComplete,
        Count
    };

    void startIn(const std::vector<FishBookUIParam::FishBookStageData>& books);

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<SceneObject> _rootNormal;
    Ref<SceneObject> _rootComplete;
};

}  // namespace tide
