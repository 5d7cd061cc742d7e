#include "fish_book/spreads/home_book_spread_content_ui.h"

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "engine/core/problems.h"
#include "fish_book/spreads/home_book_spread_pos_ui.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(HomeBookSpreadContentUI);

std::optional<HomeBookSpreadContentUI::FishPosType> HomeBookSpreadContentUI::posTypeOf(
    ArcadeFishbookLayoutId id) const {
    const auto found = _fishBookTypeDict.find(rawId(id));
    if (found == _fishBookTypeDict.end())
        return std::nullopt;
    return found->second;
}

void HomeBookSpreadContentUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_fishPosObjects", _fishPosObjects)("_fishBookPosPrefabs", _fishBookPosPrefabs);
}

void HomeBookSpreadContentUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Load, {this, &HomeBookSpreadContentUI::stateLoad});
    _stateCtrl.registerState(State::LoadWait, {this, &HomeBookSpreadContentUI::stateLoadWait});
    _stateCtrl.registerState(State::DataSet, {this, &HomeBookSpreadContentUI::stateDataSet});
}

void HomeBookSpreadContentUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookSpreadContentUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookSpreadContentUI::loadStart(ArcadeFishbookCategoryId stageId, FishBookUIParam::FishBookPageData& page,
                                        int selectIndex, ButtonUIBase::ClickListener listener) {
    _fishBookCategoryId = stageId;
    _fishBookPosTypeL = posTypeOf(page._layOutIdLeft);
    _fishBookPosTypeR.reset();
    if (_fishBookPosTypeL && layOutModeOf(*_fishBookPosTypeL) == LayOutMode::CMode) {
        _layOutMode = LayOutMode::CMode;
    } else {
        _layOutMode = LayOutMode::NormalMode;
        _fishBookPosTypeR = posTypeOf(page._layOutIdRight);
    }
    if (!_fishBookPosTypeL)
        Problems::report("fish book: no page for the layout {}", enumName(page._layOutIdLeft));
    if (const auto* book = DataTableArcadeFishbookCategory::find(stageId))
        _spriteLoader.startLoad(book->fish_stage_label);
    else
        Problems::report("fish book: no book {}", enumName(stageId));
    _page = &page;
    _effectNumber = selectIndex;
    _buttonCallback = std::move(listener);
    _stateCtrl.changeState(State::Load);
}

Ref<HomeBookSpreadPosUI> HomeBookSpreadContentUI::makePage(FishPosType type, BookPosType place) {
    return FwUIManager::Instance()->instantiate<HomeBookSpreadPosUI>(_fishBookPosPrefabs[static_cast<size_t>(type)],
                                                                     _fishPosObjects[static_cast<size_t>(place)]);
}

void HomeBookSpreadContentUI::stateLoad() {
    for (Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->getSceneObject()->destroy();
        page = nullptr;
    }
    if (_fishBookPosTypeL)
        _fishBookSpreadPosUis[0] =
            makePage(*_fishBookPosTypeL, _layOutMode == LayOutMode::CMode ? BookPosType::Center : BookPosType::Left);
    if (_fishBookPosTypeR)
        _fishBookSpreadPosUis[1] = makePage(*_fishBookPosTypeR, BookPosType::Right);
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::LoadWait);
}

void HomeBookSpreadContentUI::stateLoadWait() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page && !page->isScriptReady())
            return;
    }
    if (_spriteLoader.isLoadEnd())
        _stateCtrl.changeState(State::DataSet);
}

void HomeBookSpreadContentUI::stateDataSet() {
    auto& fish = _page->_fishDataArray;
    size_t next = 0;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (!page)
            continue;
        std::vector<FishBookUIParam::FishBookFishData*> part;
        for (int slot = 0; slot < page->slotCount() && next < fish.size(); ++slot)
            part.push_back(&fish[next++]);
        page->startIn(part, _buttonCallback);
        for (size_t slot = 0; slot < part.size(); ++slot) {
            Ref<Sprite> sprite;
            if (const auto* row = DataTableFish::find(part[slot]->_fishId))
                sprite = _spriteLoader.getSprite(row->label);
            // A missing picture leaves the slot empty rather than waiting for it.
            if (!sprite)
                Problems::report("fish book: no picture of {}", enumName(part[slot]->_fishId));
            page->setupFishSprite(static_cast<int>(slot), sprite);
        }
    }
    setEffect(_effectNumber);
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::End);
}

bool HomeBookSpreadContentUI::isAllResourceEnd() const {
    bool any = false;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (!page)
            continue;
        if (!page->isAllResourceEnd())
            return false;
        any = true;
    }
    return any;
}

void HomeBookSpreadContentUI::changeDetail() {
    for (int page = 0; page < std::ssize(_fishBookSpreadPosUis); ++page)
        changeDetail(page);
}

void HomeBookSpreadContentUI::changeDetail(int page) {
    if (page >= 0 && page < std::ssize(_fishBookSpreadPosUis) && _fishBookSpreadPosUis[static_cast<size_t>(page)])
        _fishBookSpreadPosUis[static_cast<size_t>(page)]->changeDetail();
}

void HomeBookSpreadContentUI::startOut() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->startOut();
    }
}

bool HomeBookSpreadContentUI::addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list) {
    bool added = false;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            added |= page->addGetRewardData(list);
    }
    return added;
}

bool HomeBookSpreadContentUI::getMedalPos(FishId fishId, Vec3& position) {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page && page->getMedalPos(fishId, position))
            return true;
    }
    return false;
}

void HomeBookSpreadContentUI::refreshTexts() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->refreshTexts();
    }
}

}  // namespace tide
