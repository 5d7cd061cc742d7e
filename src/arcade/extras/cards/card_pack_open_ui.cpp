/*
 * Plays the opening of a card pack as a chain of states, each of which waits for an animation, a
 * timer or a press before it starts the next. CardPackOpenUI leads: it lines up five OpenCardUI on
 * the table, then reveals them one at a time, either by a plain turn or through the single
 * OpenCardPickupUI that all cards share. While the close-up turns its card it calls back, so that
 * the card on the table turns with it. Medals are paid and saved at the start, so the later medal
 * step is display only, and a skip jumps straight to it.
 */
#include "arcade/extras/cards/card_pack_open_ui.h"

#include "arcade/extras/cards/card_pack_param.h"
#include "arcade/extras/cards/fish_card_ui.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/core/problems.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(OpenCardUI);
TIDE_TYPE(OpenCardPickupUI);
TIDE_TYPE(CardPackOpenUI);

namespace {

using Look = OpenCardPickupUI::RarityLook;
using Anim = OpenCardPickupUI::AnimId;
using Back = UIDef::CardBackType;

// By card rarity: Normal, Rare, SRare. A super rare card wears the rare back, so that its shake is the first sign.
constexpr std::array<Look, toIndex(UIDef::CardRarity::Count)> RARITY_LOOKS{{
    {Back::Normal, SoundSe::se_arcademenu_card_get000, Anim::OpenN, ParticleId::ArcShopCardOpen0,
     SoundJingle::jingle_cardget_normal},
    {Back::Rare, SoundSe::se_arcademenu_card_get001, Anim::OpenR, ParticleId::ArcShopCardOpen1,
     SoundJingle::jingle_cardget_rare},
    {Back::Rare, SoundSe::se_arcademenu_card_get002, Anim::OpenSR, ParticleId::ArcShopCardOpen2,
     SoundJingle::jingle_cardget_srare},
}};
// OpenCardPickupUI::startIn() indexes its back sprites with this value and does not clamp it, so a
// bad table entry has to fail here, at compile time.
static_assert(std::ranges::all_of(RARITY_LOOKS, [](const Look& look) { return look.back < Back::Count; }));
/// The cards lie side by side on the table, this far apart.
constexpr float kCardSpacing = 270;

// A null panel counts as ready; otherwise one that could not be made would hold up loading for
// good. In return, code that uses such a panel tests it first.
bool isReady(const auto& panel) {
    return !panel || panel->isScriptReady();
}

}  // namespace

// A card on the table.

void OpenCardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)("_posObject", _posObject)("_canvasGroup", _canvasGroup);
    fields.required("_newMarkObj", _newMarkObj)("_cardBackImage", _cardBackImage)("_cardBackSprite", _cardBackSprite);
    fields.required("_textUIs", _textUIs);
}

void OpenCardUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Only the two moving states have a handler. Stay and End do nothing by themselves and last
    // until a call from outside changes them.
    _stateCtrl.registerState(State::InWait, {this, &OpenCardUI::stateInWait});
    _stateCtrl.registerState(State::In, {this, &OpenCardUI::stateIn});
}

void OpenCardUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE(SoundSe::se_arcademenu_card_turn);
    _fishCardUI = FwUIManager::Instance()->instantiate<FishCardUI>(_prefab, _posObject);
}

bool OpenCardUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_fishCardUI) && isReady(_textUIs[0]) && SoundAcc::isLoadFinish();
}

void OpenCardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hidden until startIn() or skip() turns it on again.
    setSceneObjectActive(false);
}

void OpenCardUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// With a delay of 0 the card drops in at once; with 0.15 it stays invisible in InWait for that
// time first.
void OpenCardUI::startIn(float delay, UIDef::CardBackType back) {
    setSceneObjectActive(true);
    _newMarkObj->setActive(false);
    // The panel is used again for the next pack, so the face and the new mark left by the last one
    // are put away before the card drops in face down.
    if (_fishCardUI)
        _fishCardUI->startOut();
    // A back past the end of the array falls to the last sprite instead of reading outside it.
    _cardBackImage->sprite = _cardBackSprite[std::min(toIndex(back), _cardBackSprite.size() - 1)];
    if (delay > 0) {
        // The card is hidden by its alpha while the object stays active and the wait is counted in
        // processUpdate().
        _canvasGroup->alpha = 0;
        _timeWaiter.setWaitTime(delay);
        _stateCtrl.changeState(State::InWait);
    } else {
        _canvasGroup->alpha = 1;
        playAnimation(AnimId::In);
        _stateCtrl.changeState(State::In);
    }
}

void OpenCardUI::stateInWait() {
    if (!_timeWaiter.update())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _canvasGroup->alpha = 1;
    _stateCtrl.changeState(State::In);
}

void OpenCardUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

// Shows the card's front. Each way of turning a card calls this at the moment its own turn starts.
void OpenCardUI::faceIn() {
    if (_fishCardUI)
        _fishCardUI->startIn();
}

void OpenCardUI::playOpenAnimation_Ptn0(bool isNewMark) {
    faceIn();
    _newMarkObj->setActive(isNewMark);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_turn);
    playAnimation(AnimId::Open_Ptn0);
}

// The front is not shown yet: the card only steps back here and turns in
// playOpenAnimation_Ptn1_1(), when the close-up turns.
void OpenCardUI::playOpenAnimation_Ptn1_0(bool isNewMark) {
    playAnimation(AnimId::Open_Ptn1_0);
    _newMarkObj->setActive(isNewMark);
}

// Reached through the close-up's callback, so that both copies of the card turn in the same frame.
void OpenCardUI::playOpenAnimation_Ptn1_1() {
    faceIn();
    SoundAcc::playSE(SoundSe::se_arcademenu_card_turn);
    playAnimation(AnimId::Open_Ptn1_1);
}

void OpenCardUI::playOpenAnimation_Ptn1_2() {
    playAnimation(AnimId::Open_Ptn1_2);
}

// The count is shown as a gain, so 30 reads "+30". Nothing is paid here.
void OpenCardUI::playMedalExchangeAnimation(int count) {
    if (_textUIs[0])
        _textUIs[0]->setText("+" + std::to_string(count));
    playAnimation(AnimId::MedalExchange);
}

void OpenCardUI::changeFishCardSprite(Ref<Sprite> sprite) {
    if (_fishCardUI)
        _fishCardUI->changeSprite(std::move(sprite));
}

void OpenCardUI::skip(const FishCardOpenParam& card) {
    setSceneObjectActive(true);
    faceIn();
    _canvasGroup->alpha = 1;
    // Both animations are taken to their last frame in turn, so the card ends in the right pose
    // even if the skip came before it had dropped in.
    playAnimation(AnimId::In);
    stopAnimationLastFrame();
    playAnimation(AnimId::Open_Ptn0);
    stopAnimationLastFrame();
    _newMarkObj->setActive(card.isNewGeted());
    // Leaving InWait or In matters here: the InWait handler would otherwise play the drop again
    // over the finished card.
    _stateCtrl.changeState(State::Stay);
}

// There is no closing animation, so the card is gone at once and isEnd() is true right after the
// call.
void OpenCardUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The close-up.

void OpenCardPickupUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)("_posObject", _posObject)("_cardNameText", _cardNameText);
    fields.required("_lightEffAnimator", _lightEffAnimator)("_rankIcon", _rankIcon);
    // This list may be shorter than the number of ranks; startCardOpen() checks the rank against
    // its size.
    fields("_rankIconSprites", _rankIconSprites);
    fields.required("_newMarkObj", _newMarkObj)("_cardBackImage", _cardBackImage)("_cardBackSprite", _cardBackSprite);
}

void OpenCardPickupUI::processAwake() {
    FwAnimUIBase::processAwake();
    // InEnd, CardOpenEnd and End have no handler. The close-up rests there until its owner calls
    // startCardOpen(), startOut() or startIn().
    _stateCtrl.registerState(State::In, {this, &OpenCardPickupUI::stateIn});
    _stateCtrl.registerState(State::CardShake, {this, &OpenCardPickupUI::stateCardShake});
    _stateCtrl.registerState(State::CardOpen, {this, &OpenCardPickupUI::stateCardOpen});
    _stateCtrl.registerState(State::Out, {this, &OpenCardPickupUI::stateOut});
}

void OpenCardPickupUI::processLoad() {
    FwAnimUIBase::processLoad();
    // One close-up serves every card and learns the rarity only from setupPickup(), so the sounds
    // of all rarities are loaded beforehand.
    for (const Look& look : RARITY_LOOKS) {
        SoundAcc::loadSE(look.riseSe);
        SoundAcc::loadJingle(look.fanfare);
    }
    _fishCardUI = FwUIManager::Instance()->instantiate<FishCardUI>(_prefab, _posObject);
}

bool OpenCardPickupUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_fishCardUI) && isReady(_cardNameText) &&
           SoundAcc::isLoadFinish();
}

void OpenCardPickupUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    // The face's stars tell the rank; the icon is for art that wants one beside the name.
    _rankIcon->getSceneObject()->setActive(false);
}

void OpenCardPickupUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// CardPackOpenUI also calls this for the cards on the table, so a card has the same back there and
// in the close-up.
const OpenCardPickupUI::RarityLook& OpenCardPickupUI::lookOf(UIDef::CardRarity rarity) {
    return RARITY_LOOKS[std::min(toIndex(rarity), RARITY_LOOKS.size() - 1)];
}

// Falls back to Normal while no card is set or the card has no data, so a look can be chosen in
// either case.
UIDef::CardRarity OpenCardPickupUI::rarity() const {
    return fishCardOpenParam && fishCardOpenParam->getFishCardParam()
               ? fishCardOpenParam->getFishCardParam()->getCardRarity()
               : UIDef::CardRarity::Normal;
}

// setupPickup() has to come first, because the rising sound and the back are chosen from the card
// it stored. The face, mark and name of the card before are cleared, as the same panel shows them
// all.
void OpenCardPickupUI::startIn() {
    setSceneObjectActive(true);
    if (_fishCardUI)
        _fishCardUI->startOut();
    _newMarkObj->setActive(false);
    _cardNameText->setText("");
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    const RarityLook& look = lookOf(rarity());
    SoundAcc::playSE(look.riseSe);
    _cardBackImage->sprite = _cardBackSprite[toIndex(look.back)];
}

void OpenCardPickupUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::InEnd);
}

// Called by the owner once isInEnd() is true. The face, name and mark are filled in now, while the
// card is still face down.
void OpenCardPickupUI::startCardOpen() {
    if (!fishCardOpenParam || !fishCardOpenParam->getFishCardParam())
        return;
    const FishCardParam& card = *fishCardOpenParam->getFishCardParam();
    if (_fishCardUI)
        _fishCardUI->changeSprite(card.getFishCardSprite());
    _cardNameText->setText(card.getCardName());
    const auto rank = static_cast<size_t>(card.getCardRank());
    // With three sprites, rank 2 takes the last one, while rank 3 leaves the icon as it was.
    if (rank < _rankIconSprites.size())
        _rankIcon->sprite = _rankIconSprites[rank];
    _newMarkObj->setActive(fishCardOpenParam->isNewGeted());
    // A super rare card shakes first and is opened by stateCardShake() when the shake ends; the
    // others open at once.
    if (card.isSuperRareCard()) {
        playAnimation(AnimId::Shake);
        _stateCtrl.changeState(State::CardShake);
    } else {
        openCard();
    }
}

void OpenCardPickupUI::stateCardShake() {
    if (!isPlayingAnimation())
        openCard();
}

// Both ways of opening meet here, so turn, light, sparkle, fanfare and callback start together
// whether or not the card shook.
void OpenCardPickupUI::openCard() {
    const RarityLook& look = lookOf(rarity());
    playAnimation(look.turn);
    _lightEffAnimator->play(static_cast<int>(LightEffAnimId::LightEff0));
    // The handle is kept because the sparkle is ended by stopParticle(), not by the end of the
    // turn.
    _pickupParticleHandlId =
        ParticleAcc::playParticleByParticleId(look.sparkle, Vec3(0, 0, 0), FwLayer::Layer::FwMainUI);
    if (_fishCardUI)
        _fishCardUI->startIn();
    _stateCtrl.changeState(State::CardOpen);
    // In a pack opening this is CardPackOpenUI::callbackPickupCardOpen(), which turns the card on
    // the table. It runs inside this call, before the fanfare starts.
    if (callbackCardOpen)
        callbackCardOpen();
    SoundAcc::playJingle(look.fanfare);
}

void OpenCardPickupUI::stateCardOpen() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::CardOpenEnd);
}

// Resetting the handle makes a second call harmless, so startOut() and a later forceEnd() can both
// use it.
void OpenCardPickupUI::stopParticle() {
    if (_pickupParticleHandlId != ParticleAcc::InvalidHandle)
        ParticleAcc::stopParticle(_pickupParticleHandlId, true);
    _pickupParticleHandlId = ParticleAcc::InvalidHandle;
}

void OpenCardPickupUI::startOut() {
    playAnimation(AnimId::Out);
    // The sparkle stops as the card starts to leave, so that it does not hang on over the table
    // while Out plays.
    stopParticle();
    _stateCtrl.changeState(State::Out);
}

void OpenCardPickupUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// Closes the close-up from any state without waiting. If it is already at End nothing happens, so
// a skip can call this whether or not a close-up is showing.
void OpenCardPickupUI::forceEnd() {
    if (isEnd())
        return;
    playAnimation(AnimId::Out);
    stopAnimationLastFrame();
    stopParticle();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The opening.

void CardPackOpenUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_cardPackImages", _cardPackImages)("_cardPackSpriteRef", _cardPackSpriteRef);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_guideObjects", _guideObjects);
}

void CardPackOpenUI::processAwake() {
    FwAnimUIBase::processAwake();
    // PackOpenEnd and End have no handler: after the last press the opening rests in PackOpenEnd
    // until startOut() is called.
    _stateCtrl.registerState(State::In, {this, &CardPackOpenUI::stateIn});
    _stateCtrl.registerState(State::PackOpen, {this, &CardPackOpenUI::statePackOpen});
    _stateCtrl.registerState(State::CardLineup, {this, &CardPackOpenUI::stateCardLineup});
    _stateCtrl.registerState(State::CardOpen0, {this, &CardPackOpenUI::stateCardOpen0});
    _stateCtrl.registerState(State::CardOpen1, {this, &CardPackOpenUI::stateCardOpen1});
    _stateCtrl.registerState(State::CardOpen2, {this, &CardPackOpenUI::stateCardOpen2});
    _stateCtrl.registerState(State::CardOpen3, {this, &CardPackOpenUI::stateCardOpen3});
    _stateCtrl.registerState(State::FishCardOpen, {this, &CardPackOpenUI::stateFishCardOpen});
    _stateCtrl.registerState(State::MedalExchange, {this, &CardPackOpenUI::stateMedalExchange});
    _stateCtrl.registerState(State::InputWait, {this, &CardPackOpenUI::stateInputWait});
}

void CardPackOpenUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_arcademenu_card_drop, SoundSe::se_arcademenu_card_cut,
                      SoundSe::se_arcademenu_card_align, SoundSe::se_arcademenu_card_medal_disp,
                      SoundSe::se_system_decide});
    FwUIManager& ui = *FwUIManager::Instance();
    for (int i = 0; i < MAX_CARD_COUNT; ++i) {
        const Ref<OpenCardUI> card = ui.instantiate<OpenCardUI>(_prefabs[toIndex(PrefabType::OpenCard)],
                                                                _posObjects[toIndex(PosObjType::OpenCard)]);
        // The row is centred on its parent: with five cards, 5 / 2 is 2, so the positions are
        // -540, -270, 0, 270 and 540. The whole-number division puts a card in the exact middle
        // only for an odd count.
        if (card)
            card->setAnchoredPosition((i - MAX_CARD_COUNT / 2) * kCardSpacing, 0);
        _openCardUIs.push_back(card);
    }
    _pickupUI = ui.instantiate<OpenCardPickupUI>(_prefabs[toIndex(PrefabType::Pickup)],
                                                 _posObjects[toIndex(PosObjType::Pickup)]);
    // Done once here, since the same close-up is kept for every card and every pack.
    if (_pickupUI)
        _pickupUI->initScript({this, &CardPackOpenUI::callbackPickupCardOpen});
}

bool CardPackOpenUI::processLoadWait() {
    // isReady() is a template and cannot be passed by name, hence the lambda.
    return FwAnimUIBase::processLoadWait() && isReady(_pickupUI) &&
           std::ranges::all_of(_openCardUIs, [](const auto& card) { return isReady(card); }) &&
           SoundAcc::isLoadFinish();
}

void CardPackOpenUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    showGuide(CardOpenGuide::None);
    setSceneObjectActive(false);
}

void CardPackOpenUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CardPackOpenUI::showGuide(CardOpenGuide guide) {
    // The array has a slot for None too, at index 0. None hides the other hints, and an object
    // placed in that slot would be shown by it.
    for (size_t i = 0; i < _guideObjects.size(); ++i) {
        if (_guideObjects[i])
            _guideObjects[i]->setActive(i == static_cast<size_t>(guide));
    }
}

bool CardPackOpenUI::startIn(UIDef::CardPackType type, const std::vector<std::shared_ptr<FishCardParam>>& cards) {
    // Everything is checked before the first change, including that processLoad() made the five
    // cards and the close-up. The pointers in the list are not checked and must not be null.
    if (cards.size() != static_cast<size_t>(MAX_CARD_COUNT) || _openCardUIs.size() != cards.size() || !_pickupUI) {
        Problems::report("A card pack gave {} cards where an opening needs {}", cards.size(), MAX_CARD_COUNT);
        return false;
    }
    _fishCardOpenParams.clear();
    for (const auto& card : cards)
        _fishCardOpenParams.emplace_back(card);
    _currentOpenCardIndex = 0;
    changeSprite(type);
    // The fronts are set while the pack is still closed; each card shows its own only when it
    // turns.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (_openCardUIs[i])
            _openCardUIs[i]->changeFishCardSprite(cards[i]->getFishCardSprite());
    }
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
    showGuide(CardOpenGuide::Skip);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _isSkipSchedule = false;
    _stateCtrl.changeState(State::In);

    // The duplicates are paid now, and the cards and the medals saved together.
    _exchangeMedal = exchangeMedalOf(_fishCardOpenParams);
    // This is the only place where the medals are paid. stateMedalExchange() just shows the
    // amounts and skip() pays nothing, so watching and skipping give the same result. The payment
    // has to stay ahead of trySave() to be part of that save.
    if (_exchangeMedal > 0)
        UISDDef::sd_addArcadeMoney(ArcadeMedalBoxType::Medal, _exchangeMedal);
    AppSaveDataManager::trySave();
    return true;
}

void CardPackOpenUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Open);
    _stateCtrl.changeState(State::PackOpen);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_cut);
}

void CardPackOpenUI::statePackOpen() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::CardLineup);
    // The cards drop in one after another: the delays are 0, 0.05, 0.10, 0.15 and 0.20.
    for (size_t i = 0; i < _openCardUIs.size(); ++i)
        _openCardUIs[i]->startIn(
            static_cast<float>(i) * CARD_IN_DELAY_TIME,
            OpenCardPickupUI::lookOf(_fishCardOpenParams[i].getFishCardParam()->getCardRarity()).back);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_align);
}

void CardPackOpenUI::stateCardLineup() {
    // The first card may turn only when all of them have landed, the last of which starts 0.20
    // after the first.
    if (std::ranges::all_of(_openCardUIs, [](const auto& card) { return card->isStay(); }))
        revealCurrentCard();
}

// Starts the reveal of the card at _currentOpenCardIndex, for the first card from
// stateCardLineup() and for the rest from stateFishCardOpen(). A normal card that is not new turns
// where it lies and goes straight to FishCardOpen. Any other takes the longer way through
// CardOpen0 to CardOpen3, which ends in FishCardOpen as well.
void CardPackOpenUI::revealCurrentCard() {
    const FishCardOpenParam& card = _fishCardOpenParams[static_cast<size_t>(_currentOpenCardIndex)];
    const Ref<OpenCardUI> onTable = getCurrentOpenCardUI();
    // The close-up gets the card before its startIn(), which reads the rarity from it.
    _pickupUI->setupPickup(card);
    if (card.isNotNewNormalRarity()) {
        onTable->playOpenAnimation_Ptn0(card.isNewGeted());
        _stateCtrl.changeState(State::FishCardOpen);
    } else {
        _pickupUI->startIn();
        onTable->playOpenAnimation_Ptn1_0(card.isNewGeted());
        _stateCtrl.changeState(State::CardOpen0);
    }
}

void CardPackOpenUI::callbackPickupCardOpen() {
    // The index still points at the card in the close-up, because it moves on only in
    // stateFishCardOpen().
    if (const Ref<OpenCardUI> card = getCurrentOpenCardUI())
        card->playOpenAnimation_Ptn1_1();
}

void CardPackOpenUI::stateCardOpen0() {
    if (!_pickupUI->isInEnd())
        return;
    _pickupUI->startCardOpen();
    _stateCtrl.changeState(State::CardOpen1);
}

void CardPackOpenUI::stateCardOpen1() {
    if (!_pickupUI->isCardOpenEnd())
        return;
    // The close-up waits for the player, and says so.
    showGuide(CardOpenGuide::Next);
    _stateCtrl.changeState(State::CardOpen2);
}

void CardPackOpenUI::stateCardOpen2() {
    // The press is read only in this state, so one made while the close-up is still rising or
    // turning does not close it.
    if (!UIInputDef::isDecide())
        return;
    showGuide(CardOpenGuide::Skip);
    SoundAcc::playSE(SoundSe::se_system_decide);
    _pickupUI->startOut();
    _stateCtrl.changeState(State::CardOpen3);
}

void CardPackOpenUI::stateCardOpen3() {
    // The close-up has to be fully away first, since the next card may start it again.
    if (!_pickupUI->isEnd())
        return;
    getCurrentOpenCardUI()->playOpenAnimation_Ptn1_2();
    _stateCtrl.changeState(State::FishCardOpen);
}

void CardPackOpenUI::stateFishCardOpen() {
    if (getCurrentOpenCardUI()->isAnimating())
        return;
    // Both ways of revealing a card end here. After the fifth card the index goes from 4 to 5, the
    // test fails, and the medals follow instead of another card.
    ++_currentOpenCardIndex;
    if (_currentOpenCardIndex < MAX_CARD_COUNT) {
        revealCurrentCard();
        return;
    }
    _timeWaiter.setWaitTime(MEDAL_WAIT_TIME);
    _stateCtrl.changeState(State::MedalExchange);
}

void CardPackOpenUI::stateMedalExchange() {
    // A requested skip holds the sequence here until skip() clears the flag. Without that, the
    // clear() below could empty the card list first, and skip() would find no cards to lay face
    // up.
    if (!_timeWaiter.update() || _isSkipSchedule)
        return;
    if (_exchangeMedal > 0) {
        for (size_t i = 0; i < _openCardUIs.size(); ++i) {
            const FishCardOpenParam& card = _fishCardOpenParams[i];
            // Only duplicates show an amount, each its own, while _exchangeMedal holds the sum for
            // the whole pack.
            if (!card.isNewGeted())
                _openCardUIs[i]->playMedalExchangeAnimation(card.getFishCardParam()->getExchangeMedalCount());
        }
        SoundAcc::playSE(SoundSe::se_arcademenu_card_medal_disp);
    }
    // From here on getCurrentOpenCardParam() returns null, but the cards stay on the table until
    // startOut().
    _fishCardOpenParams.clear();
    _timeWaiter.setWaitTime(PACK_OPEN_AFTER_TIME);
    // The flag is left set by the pack before, so it is cleared here; otherwise the press would be
    // taken without the pause and the Done hint.
    _isInputArmed = false;
    showGuide(CardOpenGuide::None);
    _stateCtrl.changeState(State::InputWait);
}

void CardPackOpenUI::stateInputWait() {
    if (!_isInputArmed) {
        // On the frame the wait runs out the prompt shows; only later frames take the press.
        if (_timeWaiter.update()) {
            _isInputArmed = true;
            showGuide(CardOpenGuide::Done);
        }
        return;
    }
    if (!UIInputDef::isDecide())
        return;
    showGuide(CardOpenGuide::None);
    _stateCtrl.changeState(State::PackOpenEnd);
}

bool CardPackOpenUI::skipSchedule() {
    // The comparison relies on the order in which State is declared: In up to FishCardOpen can be
    // skipped, MedalExchange and later cannot. A new state has to be placed with that in mind. An
    // opening that was never started is at End and refuses too.
    if (_stateCtrl.getCurrentState() > State::FishCardOpen)
        return false;
    // Only a request: the animations run on until skip() is called.
    _isSkipSchedule = true;
    return true;
}

// Has to follow a successful startIn(), as it takes the cards from the list built there and relies
// on the payment and save made there.
void CardPackOpenUI::skip(UIDef::CardPackType type, const std::vector<std::shared_ptr<FishCardParam>>& cards) {
    changeSprite(type);
    // The pack's two animations are taken to their ends in order, so it is left cut open from
    // whatever point the skip came.
    playAnimation(AnimId::In);
    stopAnimationLastFrame();
    playAnimation(AnimId::Open);
    stopAnimationLastFrame();
    for (size_t i = 0; i < _openCardUIs.size() && i < _fishCardOpenParams.size(); ++i) {
        if (i < cards.size())
            _openCardUIs[i]->changeFishCardSprite(cards[i]->getFishCardSprite());
        _openCardUIs[i]->skip(_fishCardOpenParams[i]);
    }
    // A close-up may be rising, shaking or waiting for a press at this point, so it is closed
    // without its animation.
    _pickupUI->forceEnd();
    // Cleared so that stateMedalExchange() can go on; the medals then appear after a fresh wait of
    // 0.75.
    _isSkipSchedule = false;
    _timeWaiter.setWaitTime(MEDAL_WAIT_TIME);
    showGuide(CardOpenGuide::None);
    _stateCtrl.changeState(State::MedalExchange);
}

void CardPackOpenUI::startOut() {
    for (const auto& card : _openCardUIs)
        card->startOut();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// Null when the index is outside the list, as before the first pack, after the fifth card and once
// the list has been cleared.
const FishCardOpenParam* CardPackOpenUI::getCurrentOpenCardParam() const {
    return _currentOpenCardIndex >= 0 && _currentOpenCardIndex < std::ssize(_fishCardOpenParams)
               ? &_fishCardOpenParams[static_cast<size_t>(_currentOpenCardIndex)]
               : nullptr;
}

Ref<OpenCardUI> CardPackOpenUI::getCurrentOpenCardUI() const {
    return _currentOpenCardIndex >= 0 && _currentOpenCardIndex < std::ssize(_openCardUIs)
               ? _openCardUIs[static_cast<size_t>(_currentOpenCardIndex)]
               : nullptr;
}

// The sprite is looked up by the number of the pack type, so the sprite reference has to follow
// the numbering of CardPackType. Every pack image gets the same sprite.
void CardPackOpenUI::changeSprite(UIDef::CardPackType type) {
    for (const auto& image : _cardPackImages) {
        if (image && _cardPackSpriteRef)
            image->sprite = _cardPackSpriteRef->getSprite(static_cast<int>(type));
    }
}

}  // namespace tide
