#pragma once

#include <array>
#include <memory>
#include <vector>

#include "arcade/extras/cards/fish_card_param.h"
#include "data/ids/particle_id.h"
#include "data/sound/sound_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class CanvasGroup;
class FishCardUI;
class FwPlayableAnimator;
class FwRichTextUI;
class FwSpriteReference;
class Image;

/// The control hints that the opening shows along its foot, one at a time.
enum class CardOpenGuide { None, Skip, Next, Done, Count };

/// One of the five cards on the table: it drops in face down, turns, and shows its medals when it is a duplicate.
class OpenCardUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Open_Ptn0, Open_Ptn1_0, Open_Ptn1_1, Open_Ptn1_2, MedalExchange };
    enum class TextType { ExchangeMedalCount, Count };

    /// Face down, on the back of the card's rarity.
    void startIn(float delay, UIDef::CardBackType back);
    /// A card that turns where it lies, without a close-up.
    void playOpenAnimation_Ptn0(bool isNewMark);
    /// A card shown in the close-up: it steps back, turns with the close-up, and comes forward again.
    void playOpenAnimation_Ptn1_0(bool isNewMark);
    void playOpenAnimation_Ptn1_1();
    void playOpenAnimation_Ptn1_2();
    void playMedalExchangeAnimation(int count);
    void changeFishCardSprite(Ref<Sprite> sprite);
    /// Lies face up at once, as a skip leaves it.
    void skip(const FishCardOpenParam& card);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isAnimating() const { return isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    enum class State { InWait, In, Stay, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateInWait();
    void stateIn();
    void faceIn();

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _posObject;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _newMarkObj;
    Ref<Image> _cardBackImage;
    std::array<Ref<Sprite>, toIndex(UIDef::CardBackType::Count)> _cardBackSprite;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
    Ref<FishCardUI> _fishCardUI;
};

/// The close-up of a card worth a look: it rises face down, a super rare one shakes, it turns with its rarity's light,
/// sparkle and fanfare, shows its name and waits for the player.
class OpenCardPickupUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Shake, OpenN, OpenR, OpenSR, Out };
    enum class LightEffAnimId { LightEff0 };

    /// What a card of one rarity looks and sounds like as it rises and turns in the close-up.
    struct RarityLook {
        UIDef::CardBackType back;
        SoundSe riseSe;
        AnimId turn;
        ParticleId sparkle;
        SoundJingle fanfare;
    };
    /// A rarity past the table's end is taken as the rarest.
    static const RarityLook& lookOf(UIDef::CardRarity rarity);

    void initScript(Callback<void()> onCardOpen) { callbackCardOpen = std::move(onCardOpen); }
    void setupPickup(const FishCardOpenParam& card) { fishCardOpenParam = card; }
    void startIn();
    void startCardOpen();
    void startOut();
    void forceEnd();
    bool isInEnd() const { return _stateCtrl.checkCurrentState(State::InEnd); }
    bool isCardOpenEnd() const { return _stateCtrl.checkCurrentState(State::CardOpenEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, InEnd, CardShake, CardOpen, CardOpenEnd, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateCardShake();
    void stateCardOpen();
    void stateOut();
    void openCard();
    void stopParticle();
    UIDef::CardRarity rarity() const;

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _posObject;
    Ref<FwRichTextUI> _cardNameText;
    Ref<FwPlayableAnimator> _lightEffAnimator;
    Ref<Image> _rankIcon;
    std::vector<Ref<Sprite>> _rankIconSprites;  ///< By card rank.
    Ref<SceneObject> _newMarkObj;
    Ref<Image> _cardBackImage;
    std::array<Ref<Sprite>, toIndex(UIDef::CardBackType::Count)> _cardBackSprite;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FishCardUI> _fishCardUI;
    std::optional<FishCardOpenParam> fishCardOpenParam;
    Callback<void()> callbackCardOpen;
    uint32_t _pickupParticleHandlId = 0xFFFFFFFF;
};

/// The opening of one pack: it drops in and is cut open, five cards line up face down and turn one by one, the rare
/// and the new ones through a close-up, the duplicates show what they pay, and the player goes on. Starting it also
/// pays those medals and saves.
class CardPackOpenUI final : public FwAnimUIBase {
public:
    static constexpr int MAX_CARD_COUNT = 5;
    static constexpr float CARD_IN_DELAY_TIME = 0.05f;
    static constexpr float PACK_OPEN_AFTER_TIME = 0.25f;
    /// The pause between the last card and the medals, and after a skip.
    static constexpr float MEDAL_WAIT_TIME = 0.75f;

    enum class AnimId { In, Open };
    enum class PrefabType { OpenCard, Pickup, Count };
    enum class PosObjType { OpenCard, Pickup, Count };

    /// Needs exactly five cards; with any other number it stays as it is, and says so.
    bool startIn(UIDef::CardPackType type, const std::vector<std::shared_ptr<FishCardParam>>& cards);
    bool isPackOpenEnd() const { return _stateCtrl.checkCurrentState(State::PackOpenEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool skipSchedule();
    void skip(UIDef::CardPackType type, const std::vector<std::shared_ptr<FishCardParam>>& cards);
    void startOut();
    const FishCardOpenParam* getCurrentOpenCardParam() const;
    Ref<OpenCardUI> getCurrentOpenCardUI() const;
    void changeSprite(UIDef::CardPackType type);
    int getExchangeMedal() const { return _exchangeMedal; }

    void describe(Fields& fields) override;

private:
    enum class State {
        In,
        PackOpen,
        CardLineup,
        CardOpen0,
        CardOpen1,
        CardOpen2,
        CardOpen3,
        FishCardOpen,
        MedalExchange,
        InputWait,
        PackOpenEnd,
        End
    };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void statePackOpen();
    void stateCardLineup();
    void stateCardOpen0();
    void stateCardOpen1();
    void stateCardOpen2();
    void stateCardOpen3();
    void stateFishCardOpen();
    void stateMedalExchange();
    void stateInputWait();
    void revealCurrentCard();
    void callbackPickupCardOpen();
    void showGuide(CardOpenGuide guide);

    std::vector<Ref<Image>> _cardPackImages;
    Ref<FwSpriteReference> _cardPackSpriteRef;
    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<SceneObject>, static_cast<size_t>(CardOpenGuide::Count)> _guideObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<FishCardOpenParam> _fishCardOpenParams;
    std::vector<Ref<OpenCardUI>> _openCardUIs;
    Ref<OpenCardPickupUI> _pickupUI;
    int _currentOpenCardIndex = 0;
    FwTimeWaiter _timeWaiter;
    bool _isSkipSchedule = false;
    bool _isInputArmed = false;
    int _exchangeMedal = 0;
};

}  // namespace tide
