/*
 * Holds the panels that the card pack shop is put together from: the pack's picture, a board of
 * the carousel, and the question before buying. The board and the question each create a
 * CardPackUI of their own from a prefab and pass sprites and visibility on to it. Panels start
 * hidden; their startIn shows them and startOut hides them at once, without a closing animation.
 * The boards and the question are reused, so what depends on the pack or the way of paying is
 * written again each time.
 */
#include "arcade/extras/cards/card_pack_shop_panels.h"

#include "arcade/extras/cards/card_pack_param.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_script_base.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/widgets/menu_widgets.h"

namespace tide {

TIDE_TYPE(CardPackUI);
TIDE_TYPE(CardPackBoardUI);
TIDE_TYPE(CardPackShopReconfirmUI);
TIDE_TYPE(HowToBuyCardUI);

namespace {

// Gives null when the prefab or its place is missing. The panels therefore check their children
// before use, and isReady lets a null child pass so that loading can finish without it.
template <class T>
Ref<T> instantiateAt(Ref<SceneObject> source, Ref<SceneObject> place) {
    return source && place ? FwUIManager::Instance()->instantiate<T>(source, place) : nullptr;
}

bool isReady(const auto& panel) {
    return !panel || panel->isScriptReady();
}

void setText(const Ref<FwRichTextUI>& text, std::string_view words) {
    if (text)
        text->setText(words);
}

}  // namespace

// The pack's picture.

void CardPackUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_cardPackImage", _cardPackImage)("_cardPackSpriteRef", _cardPackSpriteRef);
}

void CardPackUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Picks the picture by its index in the sprite reference; without a reference the present picture
// stays.
void CardPackUI::changeSprite(int type) {
    if (_cardPackSpriteRef)
        changeSprite(_cardPackSpriteRef->getSprite(type));
}

void CardPackUI::changeSprite(Ref<Sprite> sprite) {
    _cardPackImage->sprite = std::move(sprite);
}

Ref<Sprite> CardPackUI::getCardPackSprite() const {
    return _cardPackImage->sprite;
}

void CardPackUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void CardPackUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void CardPackUI::setColor(float r, float g, float b, float a) {
    _cardPackImage->color = Color(r, g, b, a);
}

// Copies only the picture's object and puts it beside this panel, under the same parent, not
// inside it. Hiding the panel therefore doesn't hide the copy, and the caller has to dispose of
// it.
Ref<SceneObject> CardPackUI::cloneCardPackObject() const {
    const Ref<SceneObject> copy =
        FwUIManager::Instance()->instantiate(_cardPackImage->getSceneObject(), object().getParent());
    if (!copy)
        return nullptr;
    // The scripts that came along are removed, which leaves a plain picture that no panel code
    // updates or hides.
    for (const auto& script : copy->getComponentsInChildren<FwScriptBase>(true))
        script->destroyComponent();
    copy->rect()->setAnchoredPosition(Vec2(0, 0));
    // The copy can come from a picture that is inactive at the time, so it is switched on
    // explicitly.
    copy->setActive(true);
    return copy;
}

// A board of the carousel.

void CardPackBoardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_textUIs", _textUIs);
    fields("_treeObject", _treeObject);
    fields.required("_canvasGroup", _canvasGroup)("_effPlayableAnimator", _effPlayableAnimator);
}

void CardPackBoardUI::processAwake() {
    FwAnimUIBase::processAwake();
    // In is the only state with work to do on update. The others just record where the board
    // stands.
    _stateCtrl.registerState(State::In, {this, &CardPackBoardUI::stateIn});
}

void CardPackBoardUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Prefabs and places are paired by index: 0 is the pack's picture, 1 the new mark.
    _cardPackUI = instantiateAt<CardPackUI>(_prefabs[0], _posObjects[0]);
    _newIconUI = instantiateAt<MenuNewIconUI>(_prefabs[1], _posObjects[1]);
}

bool CardPackBoardUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_cardPackUI) && isReady(_newIconUI) &&
           std::ranges::all_of(_textUIs, [](const auto& text) { return isReady(text); });
}

void CardPackBoardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // These captions are the same for every pack, so they are set once here; setupCardPackBoard
    // fills in the numbers.
    setText(text(TextType::AchieveName), localText(TextGameArcade::Arc_CardPackCollected));
    setText(text(TextType::PackName), localText(TextGameArcade::Arc_CardPackPriceFish));
    // The medal price says "a pack", not the fish price's "fish a pack" beside a medal.
    setText(text(TextType::MedalPackName), localText(TextGameArcade::Arc_OnePack));
    setSceneObjectActive(false);
}

void CardPackBoardUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CardPackBoardUI::setupCardPackBoard(int pictureIndex, const CardPackParam& pack, bool isMedal) {
    priceMedal = isMedal;
    // A negative index keeps the picture that the board already shows.
    if (pictureIndex >= 0 && _cardPackUI)
        _cardPackUI->changeSprite(pictureIndex);
    setText(text(TextType::Price), std::to_string(pack.getCardPackPrice()));
    // Both numbers include the base pack. An expansion of 10 cards with 3 collected, on a base of
    // 20 with 5 collected, shows 8 of 30.
    setText(text(TextType::AchieveCount), std::to_string(pack.getAllCollectedCount()));
    setText(text(TextType::AchieveCountMax), std::to_string(pack.getMaxCardCount()));
    setText(text(TextType::MedalPrice), std::to_string(pack.getCardPackMedalPrice()));
    // The first entry is the fish price's group and the second the medal price's. Both prices have
    // been written above, so switching the groups is enough to show the right one. They are
    // switched only as a pair; with one missing, neither is touched.
    const auto& [fishGroup, medalGroup] = _treeObject;
    if (fishGroup && medalGroup) {
        fishGroup->setActive(!isMedal);
        medalGroup->setActive(isMedal);
    }
    if (_newIconUI)
        _newIconUI->startInOrOut(pack.isNew());
}

void CardPackBoardUI::startIn() {
    // The object is activated before its animation is played, since startOut and processInitialize
    // leave it inactive.
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    if (_cardPackUI)
        _cardPackUI->startIn();
    _effPlayableAnimator->play(static_cast<int>(EffAnimId::Off));
}

// Moves the board to its resting animation once the opening one has finished. If startSelect is
// called earlier, the state is no longer In, so this handler doesn't run and can't replace the
// select animation.
void CardPackBoardUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

void CardPackBoardUI::startSelect() {
    playAnimation(AnimId::Select);
    _stateCtrl.changeState(State::Select);
    _effPlayableAnimator->play(static_cast<int>(EffAnimId::On));
}

// Takes the highlight off while the carousel moves. Only the animations change: the state stays
// what it was, Select for a board that was selected.
void CardPackBoardUI::startScroll() {
    playAnimation(AnimId::Stay);
    _effPlayableAnimator->play(static_cast<int>(EffAnimId::Off));
}

void CardPackBoardUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void CardPackBoardUI::setBoardAlpha(float alpha) {
    _canvasGroup->alpha = alpha;
}

// Lets the picture on the board be handed to another panel, such as the question's startIn, which
// takes a sprite and not an index.
Ref<Sprite> CardPackBoardUI::getCardPackSprite() const {
    return _cardPackUI ? _cardPackUI->getCardPackSprite() : nullptr;
}

// The question before buying.

void CardPackShopReconfirmUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_textUIs", _textUIs);
    fields("_iconImages", _iconImages)("_iconSprites", _iconSprites);
}

void CardPackShopReconfirmUI::processLoad() {
    FwAnimUIBase::processLoad();
    _cardPackUI = instantiateAt<CardPackUI>(_prefabs[0], _posObjects[0]);
}

bool CardPackShopReconfirmUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_cardPackUI) &&
           std::ranges::all_of(_textUIs, [](const auto& text) { return isReady(text); });
}

// The explanation and the price title begin with the words for fish, and startIn replaces them to
// suit the payment. The pack type's title is set only here.
void CardPackShopReconfirmUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(_textUIs[toIndex(TextType::Explanation)], localText(TextGameArcade::Arc_CardPackBuy_FishSwap));
    setText(_textUIs[toIndex(TextType::PackType)], localText(TextGameArcade::Arc_CardPackType_Title));
    setText(_textUIs[toIndex(TextType::PriceTitle)], localText(TextGameArcade::Arc_CardPackType_NeedFish));
    setSceneObjectActive(false);
}

// The caller supplies the sprite, the name and the total amount. The amount is shown as given,
// with no price worked out here.
void CardPackShopReconfirmUI::startIn(Ref<Sprite> packSprite, const std::string& packName, int amount, bool isMedal) {
    priceMedal = isMedal;
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    if (_cardPackUI) {
        _cardPackUI->changeSprite(std::move(packSprite));
        _cardPackUI->startIn();
    }
    setText(_textUIs[toIndex(TextType::PackName)], packName);
    setText(_textUIs[toIndex(TextType::Price)], std::to_string(amount));
    // Here fish is 0 and medal is 1, the reverse of CardPackSelectButtonUI::BuyType, so a buy type
    // can't be used as this index.
    const size_t icon = isMedal ? 1 : 0;
    // Only the first icon image is changed, and it keeps its sprite when there is none for this
    // way of paying.
    if (!_iconImages.empty() && _iconImages.front() && icon < _iconSprites.size() && _iconSprites[icon])
        _iconImages.front()->sprite = _iconSprites[icon];
    // Written for both ways of paying, because the panel may last have been opened for the other
    // one.
    setText(_textUIs[toIndex(TextType::Explanation)],
            localText(isMedal ? TextGameArcade::Arc_CardPackBuy_MedalSwap : TextGameArcade::Arc_CardPackBuy_FishSwap));
    setText(_textUIs[toIndex(TextType::PriceTitle)], localText(isMedal ? TextGameArcade::Arc_CardPackType_NeedMedal
                                                                       : TextGameArcade::Arc_CardPackType_NeedFish));
}

void CardPackShopReconfirmUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
