/*
 * Shows one line of title text on a bar that slides through In, Stay, Out and End. Either entry
 * call writes the text first, then shows the object and plays the entry clip; the clips' ends,
 * registered at awake, move the state on to Stay or to End. The state advances only while the
 * per-frame update runs.
 */
#include "home/frame/home_title_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(HomeTitleUI);

namespace {

// Home and any value without a case of its own, Invalid among them, get the Home title.
TextGameMobile titleOf(HomeScreenType screen) {
    switch (screen) {
        case HomeScreenType::Roulette: return TextGameMobile::Mobile_HomeScreenTitle_Roulette;
        case HomeScreenType::Shop: return TextGameMobile::Mobile_HomeScreenTitle_Shop;
        case HomeScreenType::Book: return TextGameMobile::Mobile_HomeScreenTitle_Book;
        case HomeScreenType::FishingInfo: return TextGameMobile::Mobile_HomeScreenTitle_FishingInfo;
        default: return TextGameMobile::Mobile_HomeScreenTitle_Home;
    }
}

}  // namespace

void HomeTitleUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

void HomeTitleUI::processAwake() {
    FwAnimUIBase::processAwake();
    // In passes to Stay when its clip ends; Out also hides the object before End.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

bool HomeTitleUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void HomeTitleUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Stays hidden until comeIn() activates it, which matches the initial state End.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeTitleUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeTitleUI::startIn(HomeScreenType screen) {
    setTitleText(screen);
    comeIn();
}

void HomeTitleUI::startInRanking() {
    setTitleTextRanking();
    comeIn();
}

void HomeTitleUI::comeIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeTitleUI::startOut() {
    // A bar that has ended is already hidden, so there is nothing to play out.
    if (isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void HomeTitleUI::setTitleText(HomeScreenType screen) {
    setText(TextType::TitleText, localText(titleOf(screen)));
}

void HomeTitleUI::setTitleTextRanking() {
    setText(TextType::TitleText, localText(TextGameMobile::Mobile_HomeScreenTitle_Ranking));
}

void HomeTitleUI::setText(TextType type, std::string_view text) {
    // An unfilled slot is skipped, so the text is dropped; type must be below Count, as it indexes
    // the array.
    if (const Ref<FwRichTextUI>& slot = _textUIs[static_cast<size_t>(type)])
        slot->setText(text);
}

}  // namespace tide
