/*
 * Draws a text menu and a scrolling list of cues from one pair of states, and turns pad or touch
 * input into calls on the sound library. Each update runs the current state's handler first and
 * then rebuilds the whole text from the indexes, so no handler has to redraw anything itself.
 * Deciding the sheet line fills the cue names, switches to the list and asks for the sheet; input
 * there is ignored until the sheet has loaded. The chosen sheet is never stored apart: it is read
 * back from the sheet line's index whenever a cue id or name is needed.
 */
#include "debug/sound_test/sound_test_scene_controller.h"

#include <fmt/format.h>

#include "data/sound/mw_sound_acc.h"
#include "debug/develop_menu_ui.h"
#include "debug/menu/fw_debug_input.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(SoundTestSceneController);

namespace {

using Button = FwInputDef::Button;
using Result = FwFingerResult::Result;
using MwSoundData::CueSheet;

constexpr float FirstRepeatTime = 0.2f;
constexpr float RepeatTime = 0.1f;
constexpr int RepeatSteps = 1;
// CueGuide tells the user the size of this skip in words, so a change here needs one there too.
constexpr int LargeStep = 10;

constexpr std::string_view MenuGuide = "↑↓: メニューセレクト, ←→: サブセレクト, A: 決定";
constexpr std::string_view CueGuide = "↑↓: キューセレクト, ←→: キューセレクト(10Skip), A: 再生, B: 戻る";

}  // namespace

// The remainder in C++ keeps the sign of its left side, so the count is added and the remainder
// taken again. With current 1, offset -3 and 10 cues, -2 % 10 is -2, and (-2 + 10) % 10 gives 8.
// An empty sheet gives 0 and avoids a division by zero.
int SoundTestSceneController::calcCueIndex(int current, int offset, int cueCount) {
    if (cueCount <= 0)
        return 0;
    return ((current + offset) % cueCount + cueCount) % cueCount;
}

void SoundTestSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    _stateCtrl.registerState(State::MenuSelect, {this, &SoundTestSceneController::stateMenuSelect});
    _stateCtrl.registerState(State::CueSelect, {this, &SoundTestSceneController::stateCueSelect});
}

void SoundTestSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _assetRequestPack.setup(DevelopMenuUI::ResourceDatas());
}

bool SoundTestSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void SoundTestSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    // The pack has one UI to give, at index 0, and processPreLoadWait has held the scene until it
    // is done. Without a screen the text slots stay null, which setText passes over, and
    // processLoadWait doesn't wait for a script.
    _screen = _assetRequestPack.instantiateUI<DevelopMenuUI>(0, CanvasType::Main);
    if (!_screen)
        return;
    using ScreenText = DevelopMenuUI::TextType;
    // The order must follow TextType, because setText uses the enum's value as the index.
    _textUIs = {_screen->getText(ScreenText::Title), _screen->getText(ScreenText::Content),
                _screen->getText(ScreenText::Guide)};
    _screen->setText(ScreenText::BuildInfo, "");
    _screen->setText(ScreenText::DebugInfo, "");
}

bool SoundTestSceneController::processLoadWait() {
    return FwSceneControllerBase::processLoadWait() && (!_screen || _screen->isScriptReady());
}

void SoundTestSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setText(TextType::Title, "[Sound Test]");
    // Every line of the menu has an index of its own in _subMenuIndexes, in the order of Menu, so
    // a line keeps its choice while the cursor is elsewhere. Both must be filled before the first
    // update, as stateMenuSelect looks up the current line without a check. The clear keeps a
    // second run from adding three more.
    _menuIndex = FwIndex(toIndex(Menu::Count), true);
    _subMenuIndexes.clear();
    for (const int count : SubMenuCounts)
        _subMenuIndexes.emplace_back(count, true);
    _repeater.init(RepeatSteps, FirstRepeatTime, RepeatTime);
    updateContentText();
}

void SoundTestSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
    // Rebuilding each frame is also what replaces "Loading..." with the cues, since nothing here
    // is told when the sheet is ready.
    updateContentText();
}

void SoundTestSceneController::stateMenuSelect() {
    // The menu has no use for B: it leaves for the developer menu, as the back key does.
    if (_menuReturn.update())
        return;
    // A reference, so that left and right change the stored choice of the line and not a copy.
    FwIndex& value = _subMenuIndexes[_menuIndex.getIndex()];
    // The chain lets one action through per frame, with decide ahead of the directions. Moving
    // left or right only changes the choice; nothing is stopped, switched or loaded until
    // decideMenu runs.
    if (UIInputDef::isDecide() || isDecidePushed())
        decideMenu();
    else if (UIInputDef::isSelectUp(false) || isUpPushed())
        _menuIndex.next(-1);
    else if (UIInputDef::isSelectDown(false) || isDownPushed())
        _menuIndex.next(1);
    else if (UIInputDef::isSelectLeft(false) || isLeftPushed())
        value.next(-1);
    else if (UIInputDef::isSelectRight(false) || isRightPushed())
        value.next(1);
}

void SoundTestSceneController::stateCueSelect() {
    // Nothing at all while a sheet loads, cancel included.
    if (!MwSoundAcc::isLoadedCueSheet())
        return;
    // Only stateMenuSelect updates _menuReturn, so B here closes the list and doesn't leave the
    // scene.
    if (UIInputDef::isCancel() || isCancelPushed()) {
        _stateCtrl.changeState(State::MenuSelect);
    } else if (UIInputDef::isDecide() || isDecidePushed()) {
        // A sheet without names has no cue to play, though the list still draws rows for it.
        if (!_cueNames.empty())
            playSound(getCurrentCueId());
    } else if (UIInputDef::isSelectUp(false) || isUpPushed()) {
        moveCue(-1, true);
    } else if (UIInputDef::isSelectDown(false) || isDownPushed()) {
        moveCue(1, true);
    } else if (UIInputDef::isSelectUp(true)) {
        moveCue(-1, false);
    } else if (UIInputDef::isSelectDown(true)) {
        moveCue(1, false);
    } else if (UIInputDef::isSelectLeft(false) || isLeftPushed()) {
        moveCue(-LargeStep, true);
    } else if (UIInputDef::isSelectRight(false) || isRightPushed()) {
        moveCue(LargeStep, true);
    } else if (UIInputDef::isSelectLeft(true)) {
        moveCue(-LargeStep, false);
    } else if (UIInputDef::isSelectRight(true)) {
        moveCue(LargeStep, false);
    }
}

// A push always moves and resets the repeater, so the wait for the first repeat starts anew. A
// held direction moves only in the frames where the repeater's update returns true.
void SoundTestSceneController::moveCue(int count, bool isPushed) {
    if (isPushed)
        _repeater.reset();
    else if (!_repeater.update())
        return;
    _cueIndex.next(count);
}

void SoundTestSceneController::decideMenu() {
    const int value = _subMenuIndexes[_menuIndex.getIndex()].getIndex();
    switch (static_cast<Menu>(_menuIndex.getIndex())) {
        case Menu::CueSheetSelect: {
            // The names and the index are replaced together, so the index always ranges over the
            // names of the sheet being opened. The sheet can't change while the list is open,
            // because only stateMenuSelect moves the sheet line.
            const CueSheet sheet = getCurrentCueSheet();
            _cueNames = MwSoundData::getCueNames(sheet);
            const int count = static_cast<int>(_cueNames.size());
            _cueIndex = FwIndex(count, true);
            _calcCueIndex = FwIndex(count, true);
            _stateCtrl.changeState(State::CueSelect);
            MwSoundAcc::loadCueSheet(sheet);
            break;
        }
        case Menu::SoundStop: stopSound(value); break;
        case Menu::DspBusSelect: FwMwDef::changePlayEnviromentBus(FwMwDef::PlayEnviroment{value}); break;
        case Menu::Count: break;
    }
}

// The value is the place in SoundStopTexts: 4 is "ALL" and stops everything, while 0 to 3 pick an
// entry of FwMwDef::SoundCategories. That array has to keep the same order as the texts.
void SoundTestSceneController::stopSound(int value) {
    constexpr int All = 4;
    if (value == All)
        MwSoundAcc::stopAll(StopFadeTime);
    else
        MwSoundAcc::stopBySoundCategory(FwMwDef::SoundCategories[value], StopFadeTime);
}

void SoundTestSceneController::playSound(CueId cue) {
    // One tune at a time.
    if (MwSoundData::convCueIdToCategory(cue) == FwMwDef::SoundCategory::BGM)
        MwSoundAcc::stopBySoundCategory(FwMwDef::SoundCategory::BGM, 0);
    // Played after the stop above, so the stop can't catch the tune that is just starting. Cues of
    // other categories may overlap.
    MwSoundAcc::play(cue, 0, 0);
}

MwSoundData::CueSheet SoundTestSceneController::getCurrentCueSheet() const {
    return CueSheet{_subMenuIndexes[toIndex(Menu::CueSheetSelect)].getIndex()};
}

// The index fills the low bits and the mask adds the sheet. If a sheet's mask were 0x20000, index
// 5 would give 0x20005.
CueId SoundTestSceneController::getCueId(int index) const {
    return CueId(static_cast<uint32_t>(index) | MwSoundData::getCueSheetMask(getCurrentCueSheet()));
}

std::string SoundTestSceneController::cueName(int index) const {
    // The range is checked before the name is read, which matters for an empty sheet, where the
    // list still asks for index 0. A cue without a name shows its id as a number.
    const bool isNamed = index >= 0 && index < std::ssize(_cueNames) && !_cueNames[index].empty();
    return isNamed ? std::string(_cueNames[index]) : std::to_string(getCueId(index).value);
}

void SoundTestSceneController::updateContentText() {
    const bool isCueSelect = _stateCtrl.checkCurrentState(State::CueSelect);
    _strBuilder.clear();
    for (int line = 0; line < _menuIndex.getIndexCount(); ++line) {
        const int value = _subMenuIndexes[line].getIndex();
        std::string text;
        switch (static_cast<Menu>(line)) {
            case Menu::DspBusSelect:
                // The format is picked at run time, so the compiler can't check it: a placeholder
                // without a matching argument throws when the line is drawn. Each case must pass
                // what its entry in MenuFormatTexts expects.
                text = fmt::format(fmt::runtime(MenuFormatTexts[line]),
                                   FwMwDef::getPlayEnviromentBusName(FwMwDef::PlayEnviroment{value}));
                break;
            case Menu::SoundStop: text = fmt::format(fmt::runtime(MenuFormatTexts[line]), SoundStopTexts[value]); break;
            default:
                // Indexes start at 0 but the screen counts from 1, so the first sheet reads
                // [01/19].
                text = fmt::format(fmt::runtime(MenuFormatTexts[line]), value + 1, SubMenuCounts[line],
                                   MwSoundData::getCueSheetName(getCurrentCueSheet()));
                break;
        }
        // The marker and colour leave the menu while the list is open, since the focus is then on
        // a cue. Both prefixes are two characters long.
        const bool isCurrent = line == _menuIndex.getIndex();
        _strBuilder +=
            isCurrent && !isCueSelect ? convFocusColorText(fmt::format("> {0}", text)) : fmt::format("  {0}", text);
        _strBuilder += '\n';
    }
    if (isCueSelect) {
        if (!MwSoundAcc::isLoadedCueSheet()) {
            _strBuilder += fmt::format("     {0}", "Loading...");
        } else {
            const int count = static_cast<int>(_cueNames.size());
            const int current = _cueIndex.getIndex();
            // Draws a neighbour of the current cue in small type, two above and two below. Rows
            // wrap and can repeat on a short sheet: with 3 cues and current 0, offsets -2 and 1
            // both show 001.
            const auto small = [&](int offset) {
                const int index = calcCueIndex(current, offset, count);
                return fmt::format("     <size=30>{0:03}: {1}</size>\n", index, cueName(index));
            };
            _strBuilder += fmt::format("      {0}\n", "↑");
            _strBuilder += small(-2) + small(-1);
            _strBuilder += convFocusColorText(fmt::format("     {0:03}: {1}\n", current, cueName(current)));
            _strBuilder += small(1) + small(2);
            _strBuilder += fmt::format("      {0}", "↓");
        }
        _strBuilder += '\n';
    }
    setText(TextType::Content, _strBuilder);
    setText(TextType::Guide, isCueSelect ? CueGuide : MenuGuide);
}

std::string SoundTestSceneController::convFocusColorText(std::string_view text) {
    return fmt::format("<color=#FF8800>{0}</color>", text);
}

void SoundTestSceneController::setText(TextType type, std::string_view text) {
    // The slot is null when the screen could not be made, and the text is then dropped.
    if (const Ref<FwRichTextUI>& shown = _textUIs[toIndex(type)])
        shown->setText(text);
}

bool SoundTestSceneController::isLeftPushed() {
    return FwDebugInput::isPushed(Button::Left) || FwDebugInput::isTouchResult(Result::FlickLeft);
}
bool SoundTestSceneController::isRightPushed() {
    return FwDebugInput::isPushed(Button::Right) || FwDebugInput::isTouchResult(Result::FlickRight);
}
bool SoundTestSceneController::isUpPushed() {
    return FwDebugInput::isPushed(Button::Up) || FwDebugInput::isTouchResult(Result::FlickUp);
}
bool SoundTestSceneController::isDownPushed() {
    return FwDebugInput::isPushed(Button::Down) || FwDebugInput::isTouchResult(Result::FlickDown);
}
bool SoundTestSceneController::isDecidePushed() {
    constexpr int FirstFinger = 0;
    // The same gesture serves both actions and the finger tells them apart: a double tap of finger
    // 0 decides, one of finger 1 cancels.
    return FwDebugInput::isPushed(Button::A) || FwDebugInput::isTouchResult(Result::DoubleTap, FirstFinger);
}
bool SoundTestSceneController::isCancelPushed() {
    constexpr int SecondFinger = 1;
    return FwDebugInput::isPushed(Button::B) || FwDebugInput::isTouchResult(Result::DoubleTap, SecondFinger);
}

}  // namespace tide
