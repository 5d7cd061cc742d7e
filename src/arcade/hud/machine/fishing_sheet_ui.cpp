/*
 * Builds and shows a window with the fish of a stage pattern. FishingSheetUI::startIn finds the
 * layout by a label, makes it on first use and keeps it in a dictionary, and the Loading state
 * waits until it is ready. While it loads, the layout puts pictures at its fish places, gathers
 * the least and most medals for the sheet classes, and then makes the medal boxes from those
 * ranges. Values reach the parts through initScript, which has to come before the step that uses
 * them. Pages, entry and exit are states that wait for their clips.
 */
#include "arcade/hud/machine/fishing_sheet_ui.h"

#include <algorithm>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "ui/ui_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(FishingSheetMedalUI);
TIDE_TYPE(FishingSheetFishUI);
TIDE_TYPE(FishingSheetStageUI);
TIDE_TYPE(FishingSheetUI);

// Widens the range of a class so that it takes in one more fish. A negative bound counts as unset
// and is simply replaced: unset bounds with a fish of 3 to 8 become 3 to 8, and a fish of 5 to 12
// then makes it 3 to 12. A class outside 0 to SHEET_CLASS_COUNT - 1 answers false and changes
// nothing.
bool addToSheetRange(SheetMedalRanges& ranges, int sheetClass, int fishMin, int fishMax) {
    if (sheetClass < 0 || sheetClass >= SHEET_CLASS_COUNT)
        return false;
    SheetMedalRange& range = ranges[static_cast<size_t>(sheetClass)];
    if (range.min < 0 || range.min > fishMin)
        range.min = fishMin;
    if (range.max < 0 || range.max < fishMax)
        range.max = fishMax;
    return true;
}

// The entry of the stage overrides the values of the fish bound by bound, and a negative bound
// means no override. A fish of 3 to 8 with an entry of -1 and 20 gives 3 to 20. Zero is a real
// value and does override.
std::pair<int, int> sheetFishMedals(int fishMin, int fishMax, const DataRecordArcadeStageFishEntry* entry) {
    if (!entry)
        return {fishMin, fishMax};
    return {entry->strage_medal_min >= 0 ? entry->strage_medal_min : fishMin,
            entry->strage_medal_max >= 0 ? entry->strage_medal_max : fishMax};
}

// A medal box.

void FishingSheetMedalUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_textUIs", _textUIs);
}

// Just keeps the bounds; processInitialize turns them into text, so a call after that leaves the
// text unchanged.
void FishingSheetMedalUI::initScript(int minMedalCount, int maxMedalCount) {
    _medalCounts = {minMedalCount, maxMedalCount};
}

std::string FishingSheetMedalUI::countText(int minMedalCount, int maxMedalCount) {
    // A class that none of the sheet's fish has once printed its unset bounds as "-1".
    if (minMedalCount < 0 && maxMedalCount < 0)
        return "";
    // Equal bounds use the text with one number, so a class of 4 to 4 does not read as a range.
    if (minMedalCount == maxMedalCount)
        return localText(TextGameArcade::Arc_FishMedalInfo_001, minMedalCount);
    return localText(TextGameArcade::Arc_FishMedalInfo, minMedalCount, maxMedalCount);
}

bool FishingSheetMedalUI::processLoadWait() {
    return FwShownPanelUI::processLoadWait() && isScriptsReady(_textUIs);
}

void FishingSheetMedalUI::processInitialize() {
    FwShownPanelUI::processInitialize();
    setText(TextType::MedalName, localText(TextGameArcade::Arc_Medal));
    setText(TextType::MedalCount, countText(_medalCounts[0], _medalCounts[1]));
}

void FishingSheetMedalUI::setText(TextType textType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(textType)])
        field->setText(text);
}

// A fish picture.

void FishingSheetFishUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_fishImage", _fishImage);
    fields("_maskObject", _maskObject);
}

// Without a sprite the image keeps the one its prefab came with.
void FishingSheetFishUI::initScript(Ref<Sprite> fishSprite) {
    if (fishSprite)
        _fishImage->sprite = std::move(fishSprite);
}

// The picture is made transparent instead of being switched off, and the optional mask object
// takes its place. Both are set on every call, so the mask can be lifted again.
void FishingSheetFishUI::setMaskEnable(bool enable) {
    _fishImage->setAlpha(enable ? 0 : 1);
    if (_maskObject)
        _maskObject->setActive(enable);
}

// A sheet's layout.

const std::array<std::string_view, SHEET_CLASS_COUNT> FishingSheetStageUI::SHEET_CLASS_NAMES{
    "Normal",  "Super",     "Gold",    "Great",    "Monster", "GMonster", "Legend",
    "GLegend", "Maboroshi", "Otakara", "OtakaraS", "Rare",    "Sub"};
// Runs parallel to SHEET_CLASS_NAMES, and both are indexed by the sheet class, so an entry has to
// keep its position in the two lists. The ids do not rise evenly, and Otakara and OtakaraS share
// one, so they cannot be worked out from the index.
const std::array<uint32_t, SHEET_CLASS_COUNT> FishingSheetStageUI::SHEET_CLASS_TEXT_IDS{
    0x1030013, 0x1030015, 0x1030019, 0x1030017, 0x103001B, 0x103001D, 0x103001F,
    0x1030021, 0x1030023, 0x103004C, 0x103004C, 0x1030046, 0x103004A};

void FishingSheetStageUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields("_classTextUIs", _classTextUIs)("_fishPosInfos", _fishPosInfos)("_medalPosObjects", _medalPosObjects);
}

// Reads _stagePatternId, so initScript has to have been called by then. The second lookup tries
// the same number as a stage id.
void FishingSheetStageUI::processPreLoad() {
    FwShownPanelUI::processPreLoad();
    // A pattern without a sheet of its own shows the fish of its stage.
    std::string label = UIDef::getArcadeFishStageLabelByStagePatternId(_stagePatternId);
    if (label.empty())
        label = UIDef::getArcadeFishStageLabelByStageId(_stagePatternId);
    if (!label.empty())
        _fishSpriteLoader.startLoad(label);
}

bool FishingSheetStageUI::processPreLoadWait() {
    return FwShownPanelUI::processPreLoadWait() && _fishSpriteLoader.isLoadEnd();
}

// Goes through the fish places first and the medal places after, because a medal box is given its
// range when it is made and the range is complete only once all the fish have been added.
void FishingSheetStageUI::processLoad() {
    FwShownPanelUI::processLoad();
    _medalRanges = {};
    const std::vector<const DataRecordArcadeStageFishEntry*> entries = DataTableArcadeStageFishEntry::findAllRecord(
        &DataRecordArcadeStageFishEntry::stage_pattern_id, _stagePatternId);
    FwUIManager& ui = *FwUIManager::Instance();
    for (const FishPosInfo& place : _fishPosInfos) {
        if (const Ref<FishingSheetFishUI> picture =
                ui.instantiate<FishingSheetFishUI>(_prefabs[toIndex(PrefabType::SheetFish)], place.getPosObj())) {
            picture->initScript(_fishSpriteLoader.getSprite(place.getFishLabel()));
            _sheetFishUIs.push_back(picture);
        }
        // A label without a fish record still has its picture, but adds nothing to the medal
        // ranges.
        const DataRecordFish* fish = DataTableFish::findRecord(&DataRecordFish::label, place.getFishLabel());
        if (!fish)
            continue;
        // Looks for the entry of this fish among those of the stage pattern; without one,
        // sheetFishMedals falls back to the values of the fish itself.
        const auto entry = std::ranges::find_if(
            entries, [&](const DataRecordArcadeStageFishEntry* e) { return e->fish_id == fish->id; });
        const auto [least, most] =
            sheetFishMedals(fish->strage_medal_min, fish->strage_medal_max, entry == entries.end() ? nullptr : *entry);
        // A class that the sheet has no range for would be read past the thirteen.
        if (!addToSheetRange(_medalRanges, static_cast<int>(fish->sheet_class_id), least, most))
            Problems::report("The fishing sheet has no class {} for the fish {}",
                             static_cast<int>(fish->sheet_class_id), fish->label);
    }
    if (_medalPosObjects.size() > SHEET_CLASS_COUNT)
        Problems::report("The fishing sheet {} has {} medal places for its {} classes", getSceneObjectName(),
                         _medalPosObjects.size(), SHEET_CLASS_COUNT);
    // Stops at the shorter of the two lengths, so surplus places stay empty and _medalRanges is
    // not read past its end.
    for (size_t sheetClass = 0; sheetClass < _medalPosObjects.size() && sheetClass < SHEET_CLASS_COUNT; ++sheetClass) {
        if (!_medalPosObjects[sheetClass])
            continue;
        if (const Ref<FishingSheetMedalUI> box = ui.instantiate<FishingSheetMedalUI>(
                _prefabs[toIndex(PrefabType::SheetMedal)], _medalPosObjects[sheetClass])) {
            // A class without fish still has unset bounds here, and its box then shows the name
            // with an empty count.
            box->initScript(_medalRanges[sheetClass].min, _medalRanges[sheetClass].max);
            _sheetMedalUIs.push_back(box);
        }
    }
}

// The pictures and boxes have to be ready too, because processInitialize starts them.
bool FishingSheetStageUI::processLoadWait() {
    return FwShownPanelUI::processLoadWait() && isScriptsReady(_sheetFishUIs) && isScriptsReady(_sheetMedalUIs);
}

void FishingSheetStageUI::processInitialize() {
    FwShownPanelUI::processInitialize();
    for (size_t sheetClass = 0; sheetClass < _classTextUIs.size() && sheetClass < SHEET_CLASS_COUNT; ++sheetClass) {
        if (_classTextUIs[sheetClass])
            _classTextUIs[sheetClass]->setText(localText(SHEET_CLASS_TEXT_IDS[sheetClass]));
    }
    for (const Ref<FishingSheetFishUI>& picture : _sheetFishUIs)
        picture->startIn();
    for (const Ref<FishingSheetMedalUI>& box : _sheetMedalUIs)
        box->startIn();
}

// The masks are worked out at every showing, as the layout is kept between openings and the player
// may own more fish by the next one.
void FishingSheetStageUI::startIn() {
    FwShownPanelUI::startIn();
    updateFishMask();
}

// Masks the fish that the player does not own. Picture i is taken to belong to place i, which is
// the order processLoad makes them in.
void FishingSheetStageUI::updateFishMask() {
    for (size_t i = 0; i < _sheetFishUIs.size() && i < _fishPosInfos.size(); ++i)
        _sheetFishUIs[i]->setMaskEnable(!UISDDef::isOwnerFishSheet(_fishPosInfos[i].getFishLabel()));
}

// The window.

void FishingSheetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects);
    fields.required("_textUIs", _textUIs);
    fields.required("_stagePrefabs", _stagePrefabs);
    fields("_bgPlayableAnimator", _bgPlayableAnimator);
}

template <class T>
Ref<T> FishingSheetUI::instantiate(Ref<SceneObject> prefab, PosObjType posObjType) {
    return FwUIManager::Instance()->instantiate<T>(prefab, _posObjects[toIndex(posObjType)]);
}

void FishingSheetUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Loading, {this, &FishingSheetUI::stateLoading});
    _stateCtrl.registerState(State::In, {this, &FishingSheetUI::stateIn});
    // The page turn runs in two steps: when the exit clip ends, the entry clip of the same
    // direction starts, and PageIn leads on to Stay. _pageChangedDir carries the direction over
    // from startChangePage.
    registerStateAfterClipThen(*this, _stateCtrl, State::PageOut,
                               {this, [this] {
                                    playAnimation(_pageChangedDir < 0 ? AnimId::PageL_In : AnimId::PageR_In);
                                    _stateCtrl.changeState(State::PageIn);
                                }});
    registerStateAfterClip(*this, _stateCtrl, State::PageIn, State::Stay);
    _stateCtrl.registerState(State::Out, {this, &FishingSheetUI::stateOut});
}

void FishingSheetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishingSheetUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishingSheetUI::setText(TextType textType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(textType)])
        field->setText(text);
}

// Has three ways on: a layout made before is shown at once, a missing one shows the window without
// a sheet, and a new one goes through Loading first. The title is set in all three.
void FishingSheetUI::startIn(StagePatternId stagePatternId) {
    // The former layout goes out before the new one is chosen. Both can be the same object when a
    // sheet is opened again, so the order matters: startIn has to be the last call it gets.
    if (_currentStageUI) {
        _currentStageUI->startOut();
        _currentStageUI = nullptr;
    }
    const std::string label = UIDef::getArcadeFishingSheetLabelByStagePatternId(stagePatternId);
    setSceneObjectActive(true);
    if (const auto made = _sheetStageUIDict.find(label); made != _sheetStageUIDict.end()) {
        _currentStageUI = made->second;
        showIn();
    } else {
        // Takes the first prefab whose name contains the label. An empty label is ruled out, since
        // find returns 0 for an empty string and would match the first prefab set.
        const auto prefab = std::ranges::find_if(_stagePrefabs, [&](const Ref<SceneObject>& stage) {
            return stage && !label.empty() && stage->getObjectName().find(label) != std::string::npos;
        });
        if (prefab == _stagePrefabs.end()) {
            // A sheet without its layout once loaded for ever: the window shows its title over an empty card.
            Problems::report("The fishing sheet has no layout for {}", label.empty() ? "its stage" : label);
            showIn();
        } else {
            _currentStageUI = instantiate<FishingSheetStageUI>(*prefab, PosObjType::Stage);
            if (_currentStageUI) {
                // The pattern id has to be in place before the layout starts loading, as its
                // sprites and entries are looked up by it.
                _currentStageUI->initScript(stagePatternId);
                _sheetStageUIDict[label] = _currentStageUI;
            }
            _stateCtrl.changeState(State::Loading);
            // The window stays active so that its updates can run the Loading state, but it is not
            // drawn until showIn turns drawing on again.
            setDrawFlag(false);
        }
    }
    // A pattern without stage data clears the title, so that of the sheet shown before does not
    // remain.
    const DataRecordArcadeStage* stage = UIDef::getArcadeStageDataByStagePatternId(stagePatternId);
    setText(TextType::StageTitle, stage ? localText(stage->name_text_label) : "");
    setHierarchyIndex(-1);
    if (_bgPlayableAnimator)
        _bgPlayableAnimator->forceResumePause();
    forceResumePause();
}

// The common end of the ways through startIn, called directly or from stateLoading. It accepts
// having no layout, in which case the window comes in alone.
void FishingSheetUI::showIn() {
    setDrawFlag(true);
    playAnimation(AnimId::In);
    if (_bgPlayableAnimator)
        _bgPlayableAnimator->play(0);
    if (_currentStageUI)
        _currentStageUI->startIn();
    _stateCtrl.changeState(State::In);
}

// A layout that could not be made counts as ready, so the window does not wait for something that
// will never come.
void FishingSheetUI::stateLoading() {
    if (!_currentStageUI || _currentStageUI->isScriptReady())
        showIn();
}

void FishingSheetUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // The bottom guide shows no preset in this game; the Back it would show is the pad's B.
    _stateCtrl.changeState(State::Stay);
}

// Turning left sets -1 and plays PageL_Out, then PageL_In. The call moves the window alone and
// leaves _currentStageUI as it is.
void FishingSheetUI::startChangePage(bool isLeftPage) {
    _pageChangedDir = isLeftPage ? -1 : 1;
    playAnimation(isLeftPage ? AnimId::PageL_Out : AnimId::PageR_Out);
    _stateCtrl.changeState(State::PageOut);
}

void FishingSheetUI::startOut() {
    playAnimation(AnimId::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    _stateCtrl.changeState(State::Out);
}

// Once the exit clip is over, stops the background and hides the window. The layout stays in
// _currentStageUI and in the dictionary, so the next startIn sends it out before it shows a sheet.
void FishingSheetUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    if (_bgPlayableAnimator)
        _bgPlayableAnimator->stop();
    setSceneObjectActive(false);
}

}  // namespace tide
