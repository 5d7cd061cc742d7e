/*
 * Fills the caption under a fish slot from one fish's book data and keeps it on screen until it is
 * dismissed. startIn() turns the fish's state into a name line, sets the count, crowns and new
 * mark, then activates the object and enters Stay. startOut() deactivates the object at once, with
 * no closing animation. The caption keeps its own `_fishData`, which stateStay() reads while the
 * state controller runs from processUpdate().
 */
#include "fish_book/units/home_book_text_unit_ui.h"

#include "data/tables/fish/fish_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(HomeBookTextUnitUI);

void HomeBookTextUnitUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // These two are used without a null check in startIn(), so a layout must supply them. The
    // optional ones below are tested before each use.
    fields.required("_nameText", _nameText)("_iconNew", _iconNew);
    // The pad-driven book's captions name the fish alone.
    fields("_catchTextList", _catchTextList)("_iconCrownList", _iconCrownList);
}

void HomeBookTextUnitUI::processAwake() {
    FwAnimUIBase::processAwake();
    // End has no handler, so the controller has nothing to run for it once startOut() has been
    // called.
    _stateCtrl.registerState(State::Stay, {this, &HomeBookTextUnitUI::stateStay});
}

void HomeBookTextUnitUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookTextUnitUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookTextUnitUI::startIn(const FishBookUIParam::FishBookFishData& fishData) {
    using FishState = FishBookUIParam::FishBookFishData::State;
    // Stays empty when a Normal fish has no table row. The text is still set below, so a reused
    // caption cannot keep the previous fish's name.
    std::string name;
    switch (fishData.getState()) {
        case FishState::Normal:
            if (const auto* fish = DataTableFish::find(fishData._fishId))
                name = localText(fish->label);
            break;
        case FishState::NotGet: name = localText(TextGameMobile::Mobile_Book_FishName_NotGet); break;
        case FishState::NotBuy: name = localText(TextGameMobile::Mobile_Book_FishName_NotBuy); break;
        case FishState::NotYetShop:
        case FishState::Count: name = localText(TextGameMobile::Mobile_ShopGoods_NameNone); break;
    }
    _nameText->setText(name);
    // Both flags must hold: a fish flagged new but not registered shows no mark.
    _iconNew->getSceneObject()->setActive(fishData._isNew && fishData._isRegistered);
    if (_catchTextList[0])
        _catchTextList[0]->setText(localText(TextGameArcade::Arc_FishingTotal_001));
    if (_catchTextList[1])
        _catchTextList[1]->setText(std::to_string(fishData._catchCount));
    setBookBonusType(fishData);
    _fishData = fishData;
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void HomeBookTextUnitUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void HomeBookTextUnitUI::setBookBonusType(const FishBookUIParam::FishBookFishData& fishData) {
    // A count of 2 lights icons 0 and 1 and puts out icon 2; 0 puts out all three. Each icon is
    // set either way, so crowns from an earlier fish do not linger.
    const int shown = crownsWon(fishData.getBookBonusType());
    for (size_t i = 0; i < _iconCrownList.size(); ++i) {
        if (_iconCrownList[i])
            _iconCrownList[i]->setActive(static_cast<int>(i) < shown);
    }
}

void HomeBookTextUnitUI::stateStay() {
    if (_fishData._isRegistered && !_fishData._isNew)
        _iconNew->getSceneObject()->setActive(false);
}

}  // namespace tide
