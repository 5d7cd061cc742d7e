/*
 * Runs three developers' screens that show start-up panels on their own: the attention pages, the
 * pad-driven title and the licence pages. The base director loads one prefab, has the subclass
 * look up its panels, waits until they are ready, then calls start() once and drive() on each
 * update. The back key, a cancel or the end of a screen's panels leads to leave(), which returns
 * to the developers' menu. A missing panel is reported and left null, so the subclasses test their
 * panels before use.
 */
#include "flow/directors/pad_start_up_screens.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_title.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/attention/starting_attention_ui.h"
#include "flow/title/licence/eulapp_ui.h"
#include "flow/title/pad_title/pad_title_widgets.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/script/fw_game_time.h"
#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_ui_base.h"
#include "messages/screens/director_params.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/ui_input_def.h"

namespace tide {

namespace {
/// How long a screen whose panels have ended shows how they ended, before it goes back to the menu.
constexpr float EndedHoldSeconds = 1.5f;
/// A version after the first, in which the licence pages offer their languages.
constexpr std::string_view LaterVersion = "1.1.0";
}  // namespace

void PadStartUpScreenDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<AttentionScreenDirector>(PadStartUpScreenType::Attention);
    directors.add<PadTitleScreenDirector>(PadStartUpScreenType::PadTitle);
    directors.add<LicencePagesScreenDirector>(PadStartUpScreenType::LicencePages);
}

// Looks the panel up by its path under the screen and takes its component. A null screen, a wrong
// path and a missing component all end the same way, with a report and a null result, so the rest
// of the screen can still run.
template <class T>
Ref<T> PadStartUpScreenDirector::panelAt(const Ref<FwUIBase>& screen, std::string_view path) {
    const Ref<SceneObject> found = screen ? screen->object().find(path) : nullptr;
    const Ref<T> panel = found ? found->getComponent<T>() : nullptr;
    if (!panel)
        Problems::report("The developers' screen has no {}", path);
    return panel;
}

void PadStartUpScreenDirector::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    _pack.setup(_labels);
}

// Holds the loading back until the pack is done, since processLoad() instantiates from it straight
// away.
bool PadStartUpScreenDirector::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone();
}

void PadStartUpScreenDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    // Index 0 is the first label given by the subclass's constructor, the screen's prefab.
    _screen = _pack.instantiateUI<FwUIBase>(0, CanvasType::Main);
    if (!_screen)
        Problems::report("The developers' screen could not be made from {}", _labels.front()._filePath);
    // Called even when the screen is null: panelAt() copes with that, and each panel is then
    // reported and left null.
    findPanels(_screen);
}

bool PadStartUpScreenDirector::processLoadWait() {
    // Subclasses count a missing panel as ready; otherwise a broken prefab would keep the screen
    // loading for ever.
    return FwSceneDirectorBase::processLoadWait() && arePanelsReady();
}

void PadStartUpScreenDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // The back key goes through the same leave() as the other exits, so it cannot end the director
    // a second time.
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &PadStartUpScreenDirector::leave});
    start();
}

void PadStartUpScreenDirector::processUpdate() {
    FwSceneDirectorBase::processUpdate();
    // The director may still be updated after leave(), and the panels must not be driven while it
    // is ending.
    if (_isLeaving)
        return;
    // The order matters: isCancelAndSE() is not even asked when isCancelToLeave() is false, so the
    // cancel is neither taken nor sounded here.
    if (isCancelToLeave() && UIInputDef::isCancelAndSE()) {
        leave();
        return;
    }
    drive();
}

void PadStartUpScreenDirector::leave() {
    // Sets the flag and reads its old value in one step. The first call gets false and goes on;
    // later ones get true and stop.
    if (std::exchange(_isLeaving, true))
        return;
    endSceneDirector(AppDeveloperMenuSceneDirectorInitParam());
}

// The attention pages.

AttentionScreenDirector::AttentionScreenDirector()
    : PadStartUpScreenDirector({{"download/_res_/ui/debug/attention/Pf_AttentionScreen"}}) {}

void AttentionScreenDirector::findPanels(const Ref<FwUIBase>& screen) {
    _attentionUI = panelAt<StartingAttentionUI>(screen, "Attention");
}

bool AttentionScreenDirector::arePanelsReady() const {
    return !_attentionUI || _attentionUI->isScriptReady();
}

void AttentionScreenDirector::start() {
    if (_attentionUI)
        _attentionUI->startIn();
}

void AttentionScreenDirector::drive() {
    if (!_attentionUI)
        return;
    // The last page has been read: the window goes, the sea stays a moment, and the screen goes back to the menu.
    if (!_hasEnded) {
        if (!_attentionUI->isAllContentEnd())
            return;
        _hasEnded = true;
        _attentionUI->startOut();
    }
    // Counting begins in the same update as startOut(). At 30 updates a second the 1.5 seconds
    // take about 45 updates.
    if ((_afterEndSeconds += FwGameTime::getDeltaTime()) >= EndedHoldSeconds)
        leave();
}

// The title played with a pad.

PadTitleScreenDirector::PadTitleScreenDirector()
    : PadStartUpScreenDirector({{"download/_res_/ui/debug/padtitle/Pf_PadTitleScreen"}}) {}

void PadTitleScreenDirector::findPanels(const Ref<FwUIBase>& screen) {
    _logoUI = panelAt<TitleLogoUI>(screen, "Logo");
    _menuBGUI = panelAt<TitleMenuBGUI>(screen, "Menu/Sea");
    _explanationUI = panelAt<TitleMenuExplanationUI>(screen, "Menu/Explanation");
    _selector = panelAt<ButtonUISelector>(screen, "Menu/Modes");
    _chosenText = panelAt<FwTextUIBase>(screen, "Menu/Chosen");
    // The order here is the index used throughout: button i takes the i-th entry of
    // createParams(), and the selector's callbacks are read by the same index.
    for (const char* mode : {"Menu/Modes/Arcade", "Menu/Modes/Story", "Menu/Modes/Option"})
        _modeButtons.push_back(panelAt<TitleMenuButtonUI>(screen, mode));
}

bool PadTitleScreenDirector::arePanelsReady() const {
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return ready(_logoUI) && ready(_menuBGUI) && ready(_explanationUI) && ready(_selector) &&
           std::ranges::all_of(_modeButtons, ready);
}

void PadTitleScreenDirector::start() {
    const std::vector<TitleMenuModeParam> modes = TitleMenuModeParam::createParams();
    std::vector<Ref<ButtonUIBase>> buttons;
    // Stops at the shorter of the two lists, so a button without a parameter is neither set up nor
    // registered.
    for (size_t i = 0; i < _modeButtons.size() && i < modes.size(); ++i) {
        if (!_modeButtons[i])
            continue;
        _modeButtons[i]->setupTitleMenuButton(modes[i]);
        buttons.push_back(_modeButtons[i]);
    }
    if (_selector) {
        _selector->initScript({this, &PadTitleScreenDirector::onSelect}, {this, &PadTitleScreenDirector::onClick});
        _selector->registerButton(buttons);
    }
    if (_chosenText)
        _chosenText->setText("");
    // The modes wait out of sight until the press.
    if (_selector)
        _selector->object().setActive(false);
    if (_logoUI)
        _logoUI->startIn();
}

void PadTitleScreenDirector::showMenu() {
    _isMenuShown = true;
    if (_menuBGUI)
        _menuBGUI->startIn();
    if (_selector) {
        _selector->object().setActive(true);
        _selector->startAllButtonIn(0);
    }
    // The explanation opens on the first mode; from then on onSelect() changes it to the mode
    // selected.
    if (_explanationUI && !_modeButtons.empty() && _modeButtons[0])
        _explanationUI->startIn(_modeButtons[0]->getModeParam());
}

void PadTitleScreenDirector::onSelect(int index) {
    // Remembers the choice so that onClick() can tell a touch that has just chosen this mode from
    // one on a mode already chosen.
    _touchChosenIndex = index;
    if (_explanationUI && index >= 0 && index < std::ssize(_modeButtons) && _modeButtons[index])
        _explanationUI->startChange(_modeButtons[index]->getModeParam());
}

// With mode 0 chosen, a touch on mode 2 brings onSelect(2) and then onClick(2), which finds the 2,
// clears it to -1 and stops. The next touch on mode 2 finds -1 and pushes the button.
void PadTitleScreenDirector::onClick(int index) {
    // The touch that chooses a mode does not push it too; a touch on the mode already chosen pushes it, as a decide
    // does.
    if (std::exchange(_touchChosenIndex, -1) == index)
        return;
    // A push that drive() has yet to deal with is not made again.
    if (_selector && !_selector->isPushed())
        _selector->decideButton();
}

void PadTitleScreenDirector::drive() {
    if (!_isMenuShown) {
        // A missing logo counts as ended, so the menu can still be reached.
        if (!_logoUI || _logoUI->isEnd())
            showMenu();
        // Returns even when the menu has just been shown, so the press that closed the logo is not
        // also read as a decide in the same update.
        return;
    }
    if (!_selector)
        return;
    if (_selector->isPushed()) {
        // What a mode starts is for the title that uses it; this screen names the choice, and lets another be made.
        const int chosen = _selector->getCurrentSelectIndex();
        // The index is checked against the list before use, as the selector may have no valid
        // choice to give.
        if (_chosenText && chosen >= 0 && chosen < std::ssize(_modeButtons) && _modeButtons[chosen]) {
            // The mode by the name that its button shows in the player's language.
            const Ref<SceneObject> shown = _modeButtons[chosen]->object().find("Face/Name");
            const Ref<FwTextUIBase> name = shown ? shown->getComponent<FwTextUIBase>() : nullptr;
            _chosenText->setText(localText(std::string_view("Ui_PadTitleChosen"), name ? name->getText() : ""));
        }
        // Releases the pushed button before the buttons are registered anew, so that the menu can
        // be used again.
        if (chosen >= 0 && chosen < std::ssize(_modeButtons) && _modeButtons[chosen])
            _modeButtons[chosen]->release();
        std::vector<Ref<ButtonUIBase>> buttons(_modeButtons.begin(), _modeButtons.end());
        _selector->registerButton(buttons);
        // Puts the selection back on the mode just pushed, so the player carries on from there.
        _selector->selectAnyButton(chosen, false);
        // Cleared last, so that a selection made by code is not taken for a touch: the next touch
        // on this mode pushes it.
        _touchChosenIndex = -1;
        return;
    }
    // A decide comes before movement, so with both in one update the mode already selected is
    // pushed. A move by pad clears the touch mark, and a later touch on that mode then pushes it
    // at once.
    if (UIInputDef::isDecide())
        _selector->decideButton();
    else if (_selector->updateButtonSelecting())
        _touchChosenIndex = -1;
}

// The licence pages.

LicencePagesScreenDirector::LicencePagesScreenDirector()
    : PadStartUpScreenDirector({{"download/_res_/ui/debug/licence/Pf_LicencePagesScreen"}}) {}

void LicencePagesScreenDirector::findPanels(const Ref<FwUIBase>& screen) {
    _licenceUI = panelAt<EULAPPUI>(screen, "Licence");
    _answerText = panelAt<FwTextUIBase>(screen, "Answer");
}

bool LicencePagesScreenDirector::arePanelsReady() const {
    return !_licenceUI || _licenceUI->isScriptReady();
}

void LicencePagesScreenDirector::start() {
    // The documents' languages are offered from the game's second version on; this screen shows the pages as that
    // version will, so that every road through them can be walked.
    FwSysDef::initAppVersion(LaterVersion);
    if (_answerText)
        _answerText->setText("");
    // Started after the version is set above, so that the pages open under the later version.
    if (_licenceUI)
        _licenceUI->startIn();
}

void LicencePagesScreenDirector::processOnDestroy() {
    // The version belongs to the whole game rather than to this screen, so the real one is put
    // back here, whichever way the screen was left.
    FwSysDef::initAppVersion(Application::version());
    PadStartUpScreenDirector::processOnDestroy();
}

void LicencePagesScreenDirector::drive() {
    if (!_licenceUI || !_licenceUI->isEnd())
        return;
    // Zero time marks the first update after the pages end. The answer is written then, before any
    // time is added, and stays up for the hold.
    if (_afterEndSeconds == 0 && _answerText)
        _answerText->setText(
            localText(_licenceUI->isAgree() ? TextGameTitle::Title_Agree : TextGameTitle::Title_Disagree));
    if ((_afterEndSeconds += FwGameTime::getDeltaTime()) >= EndedHoldSeconds)
        leave();
}

}  // namespace tide
