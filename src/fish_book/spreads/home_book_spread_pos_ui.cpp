/*
 * Runs one page of a spread, where a slot number links an anchor, a fish unit, a caption and a
 * fish. Loading makes a unit and a caption for each anchor; startIn then hands them the fish, and
 * setupFishSprite brings the pictures. The fish are pointers into the book's data, so captions
 * read its present state and a paid reward is marked there directly.
 */
#include "fish_book/spreads/home_book_spread_pos_ui.h"

#include "fish_book/units/home_book_fish_unit_ui.h"
#include "fish_book/units/home_book_text_unit_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/rules/app_game_open_data.h"

namespace tide {

TIDE_TYPE(HomeBookSpreadPosUI);

void HomeBookSpreadPosUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_fishPosObjects", _fishPosObjects)("_textPosObjects", _textPosObjects);
}

void HomeBookSpreadPosUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookSpreadPosUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeBookSpreadPosUI::stateOut});
}

void HomeBookSpreadPosUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    for (size_t slot = 0; slot < _fishPosObjects.size(); ++slot) {
        // One entry is added to each list per anchor, which keeps units and captions in step with
        // the slot numbers used everywhere else.
        _fishUnitUIs.push_back(
            ui.instantiate<HomeBookFishUnitUI>(_prefabs[toIndex(PrefabType::FishUnit)], _fishPosObjects[slot]));
        // With four fish anchors and two caption anchors, the captions of slots 2 and 3 go on the
        // fish anchors themselves.
        const Ref<SceneObject> captionPlace =
            slot < _textPosObjects.size() ? _textPosObjects[slot] : _fishPosObjects[slot];
        _fishTextUIs.push_back(
            ui.instantiate<HomeBookTextUnitUI>(_prefabs[toIndex(PrefabType::TextUnit)], captionPlace));
    }
}

bool HomeBookSpreadPosUI::processLoadWait() {
    const auto ready = [](const auto& list) {
        // An entry without a unit counts as ready, or it would hold the page in loading for good.
        return std::ranges::all_of(list, [](const auto& ui) { return !ui || ui->isScriptReady(); });
    };
    return FwAnimUIBase::processLoadWait() && ready(_fishUnitUIs) && ready(_fishTextUIs);
}

void HomeBookSpreadPosUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookSpreadPosUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookSpreadPosUI::refreshTexts() {
    // Bounded by both lists, since a page may hold fewer fish than captions.
    for (size_t slot = 0; slot < _fishTextUIs.size() && slot < _fishDataArray.size(); ++slot) {
        if (_fishTextUIs[slot])
            _fishTextUIs[slot]->startIn(*_fishDataArray[slot]);
    }
}

void HomeBookSpreadPosUI::startIn(std::vector<FishBookUIParam::FishBookFishData*> fishDataArray,
                                  ButtonUIBase::ClickListener listener) {
    // Takes over the list but not the fish, which must outlive their use here.
    _fishDataArray = std::move(fishDataArray);
    setSceneObjectActive(true);
    for (size_t slot = 0; slot < _fishUnitUIs.size(); ++slot) {
        // With four slots and three fish, slot 3 is closed, so nothing stays there from an earlier
        // start. The listener is passed on without a move because the next unit needs it too.
        const bool filled = slot < _fishDataArray.size();
        if (_fishUnitUIs[slot])
            filled
                ? _fishUnitUIs[slot]->startIn(HomeBookFishUnitUI::ResourceType::Sprite, *_fishDataArray[slot], listener)
                : _fishUnitUIs[slot]->startOut();
        if (_fishTextUIs[slot])
            filled ? _fishTextUIs[slot]->startIn(*_fishDataArray[slot]) : _fishTextUIs[slot]->startOut();
    }
    _stateCtrl.changeState(State::In);
}

void HomeBookSpreadPosUI::startOut() {
    for (const auto& unit : _fishUnitUIs) {
        if (unit)
            unit->startOut();
    }
    for (const auto& caption : _fishTextUIs) {
        if (caption)
            caption->startOut();
    }
    // The fish list is kept, not cleared: changeDetail and the reward methods still read it.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::Out);
}

// In lasts for one run of this handler; the page then rests in Stay, which isStay() tests.
void HomeBookSpreadPosUI::stateIn() {
    _stateCtrl.changeState(State::Stay);
}

void HomeBookSpreadPosUI::stateOut() {
    _stateCtrl.changeState(State::End);
}

void HomeBookSpreadPosUI::setupFishSprite(int slot, Ref<Sprite> sprite) {
    if (slot >= 0 && slot < std::ssize(_fishUnitUIs) && _fishUnitUIs[static_cast<size_t>(slot)])
        _fishUnitUIs[static_cast<size_t>(slot)]->setSprite(std::move(sprite));
}

bool HomeBookSpreadPosUI::getMedalPos(FishId fishId, Vec3& position) {
    for (size_t slot = 0; slot < _fishDataArray.size() && slot < _fishUnitUIs.size(); ++slot) {
        // A matching fish without a unit is passed over, as there is no medal whose place could be
        // given. When no slot fits, the position is set to zero and the answer is false.
        if (_fishDataArray[slot]->_fishId != fishId || !_fishUnitUIs[slot])
            continue;
        position = _fishUnitUIs[slot]->getIconWorldPos();
        _fishUnitUIs[slot]->setActiveIcon(false);
        _fishDataArray[slot]->finishGetReward();
        return true;
    }
    position = {};
    return false;
}

bool HomeBookSpreadPosUI::addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list) {
    bool added = false;
    for (size_t slot = 0; slot < _fishDataArray.size() && slot < _fishUnitUIs.size(); ++slot) {
        const FishBookUIParam::FishBookFishData& fish = *_fishDataArray[slot];
        if (!fish.canGetReward() || !_fishUnitUIs[slot])
            continue;
        list.push_back(
            {_fishUnitUIs[slot]->getIconWorldPos(), AppGameOpenData::getFishBookMedal(fish._fishId), fish._fishId});
        // Hides the medal but, unlike getMedalPos, does not mark the reward as paid. New items go
        // after those already in the list.
        _fishUnitUIs[slot]->setActiveIcon(false);
        added = true;
    }
    return added;
}

bool HomeBookSpreadPosUI::isAllResourceEnd() const {
    // The check for fish comes first because all_of is true for an empty list, and a page not yet
    // started would pass as finished.
    return !_fishDataArray.empty() &&
           std::ranges::all_of(_fishUnitUIs, [](const auto& unit) { return !unit || unit->isStay(); });
}

void HomeBookSpreadPosUI::changeDetail() {
    // The copy carries the same fish pointers through closing and reopening. The empty listener
    // given to startIn is what takes the taps away.
    auto fish = _fishDataArray;
    startOut();
    startIn(std::move(fish), {});
}

}  // namespace tide
