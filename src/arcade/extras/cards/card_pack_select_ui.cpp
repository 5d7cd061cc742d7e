/*
 * Lets the player choose between paying with medals and paying with fish. CardPackSelectUI creates
 * one button for each way, hands them to a ButtonUISelector and runs a small state machine from
 * its update: In, Select, Decide if a button was chosen, Out, End. A caller starts it with
 * startIn, waits for isEnd and then reads result. The state is End from the beginning, so isEnd is
 * also true before the first startIn.
 */
#include "arcade/extras/cards/card_pack_select_ui.h"

#include "data/tables/home/cardpack_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(CardPackSelectButtonUI);
TIDE_TYPE(CardPackSelectUI);

namespace {

/// The largest amount a display holds.
constexpr int kMaxShown = 999999999;

}  // namespace

// A way to pay.

void CardPackSelectButtonUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_buyType", _buyType)("_buyTypeObjects", _buyTypeObjects);
    fields.required("_uitexts", _uitexts);
    fields("_iconImages", _iconImages)("_iconSprites", _iconSprites);
}

// Both prices and both captions are filled in whatever the button's kind; setType decides which
// kind's objects are shown.
void CardPackSelectButtonUI::processInitialize() {
    CursorButtonUI::processInitialize();
    setNumberText(TextIdx::MedalNumber, getMedalPrice());
    setNumberText(TextIdx::FishNumber, getFishPrice());
    setTextID(TextIdx::MedalText, localText(TextGameArcade::Arc_OnePack));
    setTextID(TextIdx::FishText, localText(TextGameArcade::Arc_OnePack));
}

// The stored kind is limited to the two that exist, while the pictures change only for a type that
// has an entry in _buyTypeObjects.
void CardPackSelectButtonUI::setType(int type) {
    _buyType = static_cast<BuyType>(std::clamp(type, 0, 1));
    if (type < 0 || static_cast<size_t>(type) >= _buyTypeObjects.size())
        return;
    for (size_t i = 0; i < _buyTypeObjects.size(); ++i) {
        if (_buyTypeObjects[i])
            _buyTypeObjects[i]->setActive(static_cast<int>(i) == type);
    }
    for (size_t icon = 0; icon < _iconImages.size(); ++icon) {
        // The sprites lie in pairs, medal then fish, one pair for each icon. For fish (1) and the
        // third icon (2) this gives 1 + 2 × 2 = 5, the last of the six.
        const size_t sprite = static_cast<size_t>(type) + 2 * icon;
        if (_iconImages[icon] && sprite < _iconSprites.size())
            _iconImages[icon]->sprite = _iconSprites[sprite];
    }
}

void CardPackSelectButtonUI::startIn(float delayTime, bool isSelected) {
    CursorButtonUI::startIn(delayTime, isSelected);
    // Applies the pictures again from the stored kind, which also covers a button whose kind came
    // from its fields and not from a setType call.
    setType(static_cast<int>(_buyType));
}

int CardPackSelectButtonUI::getMedalPrice() {
    const auto* pack = DataTableArcadeCardpack::find(ArcadeCardpackId::Sango);
    return pack ? pack->MedalPrice : 1;
}

int CardPackSelectButtonUI::getFishPrice() {
    const auto* pack = DataTableArcadeCardpack::find(ArcadeCardpackId::Sango);
    return pack ? pack->price : 1;
}

void CardPackSelectButtonUI::setNumberText(TextIdx index, int number) {
    // Only the two number slots accept an amount, so a caption can't be overwritten by one.
    // Amounts are clamped before they are shown: -5 appears as 0.
    if (index == TextIdx::MedalNumber || index == TextIdx::FishNumber)
        setTextID(index, std::to_string(std::clamp(number, 0, kMaxShown)));
}

void CardPackSelectButtonUI::setTextID(TextIdx index, const std::string& text) {
    if (const auto& widget = _uitexts[toIndex(index)])
        widget->setText(text);
}

// The chooser.

void CardPackSelectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)("_posObjects", _posObjects)("texts", texts);
    fields("_buttonS", _buttonS);
    fields.required("_buttonUISelector", _buttonUISelector);
}

void CardPackSelectUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The place doubles as the buy type: place 0 becomes the medal button and place 1 the fish
    // button. A button that the fields have already supplied is kept with its own type.
    for (size_t place = 0; place < _buttonS.size(); ++place) {
        if (_buttonS[place])
            continue;
        _buttonS[place] = FwUIManager::Instance()->instantiate<CardPackSelectButtonUI>(_prefab, _posObjects[place]);
        if (_buttonS[place])
            _buttonS[place]->setType(static_cast<int>(place));
    }
}

bool CardPackSelectUI::processLoadWait() {
    // A panel that is absent counts as ready, so it can't hold up loading.
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && std::ranges::all_of(_buttonS, ready) && ready(_buttonUISelector) &&
           std::ranges::all_of(texts, ready);
}

// Leaves out buttons that could not be created, so the selector is never given a null one. The
// medal button comes before the fish button, which is the order that result() relies on.
std::vector<Ref<ButtonUIBase>> CardPackSelectUI::buttons() const {
    std::vector<Ref<ButtonUIBase>> all;
    for (const auto& button : _buttonS) {
        if (button)
            all.push_back(button);
    }
    return all;
}

void CardPackSelectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The chooser stays hidden until startIn, which takes an inactive object as the sign that it
    // may start.
    setSceneObjectActive(false);
    _buttonUISelector->object().setActive(false);
    _buttonUISelector->initScript({this, &CardPackSelectUI::callbackButtonSelect},
                                  {this, &CardPackSelectUI::callbackButtonClicked});
    _buttonUISelector->registerButton(buttons());
    setTextID(TextType::Title, localText(TextGameArcade::Arc_CardPackBuy_SelectMode));
    setTextID(TextType::FishText, localText(TextGameArcade::Arc_Possession_Fish));
    setTextID(TextType::MedalText, localText(TextGameArcade::Arc_Possession_Medal));
}

void CardPackSelectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    switch (static_cast<State>(state)) {
        case State::In: stateIn(); break;
        case State::Select: stateSelect(); break;
        case State::Decide: stateDecide(); break;
        case State::Out: stateOut(); break;
        default: break;
    }
}

void CardPackSelectUI::startIn() {
    // Already on show: starting again would replay the opening animation and discard the choice
    // made so far.
    if (object().isActive())
        return;
    setNumberText(TextType::MedalNumber, UISDDef::sd_getArcadeMoney(ArcadeMedalBoxType::Medal));
    // Forgets the choice of the previous visit; otherwise backing out this time would still report
    // it.
    _decideButtonIndex = -1;
    setSceneObjectActive(true);
    playAnimation(AnimIdx::In);
    for (const auto& button : buttons())
        button->startIn();
    _buttonUISelector->object().setActive(true);
    _buttonUISelector->setCtrlVertical(false);
    changeState(static_cast<int>(State::In));
}

// Reads the held medals again for a chooser that is already up, leaving its state and choice
// alone.
void CardPackSelectUI::reinitialize() {
    setNumberText(TextType::MedalNumber, UISDDef::sd_getArcadeMoney(ArcadeMedalBoxType::Medal));
}

// Buttons become selectable only once the opening animation is over. The cursor then starts on the
// first of them.
void CardPackSelectUI::stateIn() {
    if (isPlayingAnimation())
        return;
    _buttonUISelector->object().setActive(true);
    _buttonUISelector->registerButton(buttons());
    _buttonUISelector->startAllButtonIn(-1);
    _buttonUISelector->selectButton(0, false);
    changeState(static_cast<int>(State::Select));
}

void CardPackSelectUI::stateSelect() {
    // While the selector is busy with a selection, neither decide nor cancel is looked at in that
    // update.
    if (_buttonUISelector->updateButtonSelecting())
        return;
    if (UIInputDef::isDecide()) {
        _decideButtonIndex = _buttonUISelector->decideButton();
        // A negative index means that no button was decided; the chooser then stays in Select and
        // the player can try again.
        if (_decideButtonIndex >= 0)
            changeState(static_cast<int>(State::Decide));
        return;
    }
    // Backing out skips Decide and leaves _decideButtonIndex untouched. It is negative whenever
    // this state is still running, and that is how the caller recognises a cancel.
    if (UIInputDef::isCancelAndSE()) {
        playAnimation(AnimIdx::Out);
        AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        changeState(static_cast<int>(State::Out));
    }
}

// Holds the closing animation back until the selector reports the button as pushed.
void CardPackSelectUI::stateDecide() {
    if (!_buttonUISelector->isPushed())
        return;
    playAnimation(AnimIdx::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    changeState(static_cast<int>(State::Out));
}

void CardPackSelectUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // Everything is hidden before the state becomes End, so whoever sees isEnd() finds the object
    // inactive and can call startIn again.
    _buttonUISelector->object().setActive(false);
    setSceneObjectActive(false);
    changeState(static_cast<int>(State::End));
}

void CardPackSelectUI::startOut() {
    playAnimation(AnimIdx::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
}

void CardPackSelectUI::changeState(int next) {
    // Values outside None to End are ignored, so the casts from int to State in this class always
    // meet a named state.
    if (next >= 0 && next <= static_cast<int>(State::End) && next != state)
        state = next;
}

void CardPackSelectUI::setNumberText(TextType index, int number) {
    if (index == TextType::MedalNumber || index == TextType::FishNumber)
        setTextID(index, std::to_string(std::clamp(number, 0, kMaxShown)));
}

void CardPackSelectUI::setTextID(TextType index, const std::string& text) {
    if (const auto& widget = texts[toIndex(index)])
        widget->setText(text);
}

}  // namespace tide
