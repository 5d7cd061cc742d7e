/*
 * Runs the consent screen: one root with four buttons, one with a scrolled column of page
 * pictures, and a language list in front. Loading sorts the pack's sprite references into a page
 * set per language for each document, then makes enough page panels for the longest set, so
 * opening a document just refills them. Each frame processUpdate runs the current state's handler:
 * a decide passes from Selecting through DecideWait to a view state or to Out, and a view state
 * can go to LanguateSelecting and back. _currentButtonType is at once the cursor, the document to
 * open and the final answer, while _language picks the page set.
 */
#include "flow/title/licence/eulapp_ui.h"

#include <algorithm>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "data/text/labels/text_game_title.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/lists/button_ui_scroll.h"
#include "ui/ui_input_def.h"
#include "ui/widgets/menu_widgets.h"

namespace tide {

TIDE_TYPE(ImagePageUI);
TIDE_TYPE(EULAPPLanguateSelectUI);
TIDE_TYPE(EULAPPUI);

using FwLang::Lang;

namespace EULAPP {

// Names are matched by substring and the first match in list order wins, so the order of the
// references matters when two names fit. With a Japanese set of 4 pages and one other set of 6,
// the languages left over share the 4 pages and largestPageCount becomes 6.
PageSets buildPageSets(const std::vector<std::pair<std::string, Ref<FwSpriteReference>>>& references,
                       std::string_view prefix) {
    const auto firstWith = [&](std::string_view code) -> Ref<FwSpriteReference> {
        const std::string wanted = std::string(prefix) + std::string(code);
        for (const auto& [name, reference] : references) {
            if (reference && name.find(wanted) != std::string::npos)
                return reference;
        }
        return nullptr;
    };
    // A set of documents may have no Japanese pages: the first set of the prefix stands in for what is missing.
    Ref<FwSpriteReference> fallback = firstWith("Ja");
    // An empty code leaves the bare prefix to search for. If that finds nothing either, the
    // fallback stays null and so do the sets that rely on it.
    if (!fallback)
        fallback = firstWith("");
    PageSets pages;
    for (int lang = 0; lang < static_cast<int>(Lang::Count); ++lang) {
        const Ref<FwSpriteReference> own = firstWith(FwLang::getLangString(static_cast<Lang>(lang)));
        const Ref<FwSpriteReference> set = own ? own : fallback;
        // The entry is written even when the set is null, so a reader must test the reference as
        // well as the lookup, as showDocument does.
        pages.sets[static_cast<Lang>(lang)] = set;
        if (set)
            pages.largestPageCount = std::max(pages.largestPageCount, set->getSpriteCount());
    }
    return pages;
}

// Four pages of 900 give 2700, the offset at which the last page stands where the first one began.
// A count of 0 or 1 gives 0, which scrollDocument takes as nothing to scroll.
float pageScrollMax(int pageCount, float pageHeight) {
    return pageCount > 1 ? pageHeight * static_cast<float>(pageCount - 1) : 0;
}

// The step is a fixed 15 for each call and is clamped at both ends: up from 10 gives 0, not -5,
// and down from 2690 with a maximum of 2700 gives 2700.
float scrollPages(float pagePosY, float pagePosYMax, bool isUp, bool isDown) {
    if (isUp)
        return std::max(0.f, pagePosY - EULAPPUI::PAGE_SCROLL_VALUE);
    if (isDown)
        return std::min(pagePosYMax, pagePosY + EULAPPUI::PAGE_SCROLL_VALUE);
    return pagePosY;
}

}  // namespace EULAPP

// A page.

void ImagePageUI::describe(Fields& fields) {
    FwShownPanelUI::describe(fields);
    fields.required("_pageImage", _pageImage);
}

// This overload hides the base's startIn without arguments, hence the qualified call. It also runs
// on a panel that is already showing, when a document is refilled in another language, and then
// replaces the picture.
void ImagePageUI::startIn(Ref<Sprite> sprite) {
    FwShownPanelUI::startIn();
    _pageImage->sprite = std::move(sprite);
}

// The language list.

namespace {
// The order must follow SelectLang: a row's index picks its label here and is cast to SelectLang
// when the row is decided.
constexpr std::array<TextGameTitle, 3> SELECT_LANG_TEXT_IDS{TextGameTitle::Title_Language_Japanese,
                                                            TextGameTitle::Title_Language_Chinese,
                                                            TextGameTitle::Title_Language_English};
constexpr int LanguageRowsShown = 5;
constexpr int LanguageRowMargin = 1;
constexpr float LanguageRowSpacing = 85;
constexpr float LanguageListTop = 55;
}  // namespace

void EULAPPLanguateSelectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
    fields.required("_buttonUIScroll", _buttonUIScroll);
}

void EULAPPLanguateSelectUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClipThen(*this, _stateCtrl, State::In,
                               {this, [this] { _stateCtrl.changeState(State::Selecting); }});
    _stateCtrl.registerState(State::Selecting, {this, &EULAPPLanguateSelectUI::stateSelecting});
    // The choice is already stored when this state begins; the list stays up until the scroll
    // reports the decide as finished, and closes then.
    _stateCtrl.registerState(State::DecideWait, {this, [this] {
                                                     if (_buttonUIScroll->isDecided())
                                                         startOut();
                                                 }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _buttonUIScroll->initScript(LanguageRowsShown, LanguageRowMargin, LanguageRowSpacing, LanguageListTop, {}, {},
                                {this, &EULAPPLanguateSelectUI::updateButton}, {});
}

bool EULAPPLanguateSelectUI::processLoadWait() {
    // processInitialize writes to the text without a check, so the text has to be ready first.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void EULAPPLanguateSelectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _textUIs[0]->setText(localText(TextGameSystem::Sys_LanguageSelect));
    // The position found in SELECT_LANG is used directly as a SelectLang, so the two must keep the
    // same order: AmericanEnglish is found at 2, which is SelectLang::AmericanEnglish. A language
    // outside the list starts on Japanese.
    const auto found = std::ranges::find(SELECT_LANG, FwLang::getCurrentLang());
    _currentSelectLang =
        found == SELECT_LANG.end() ? SelectLang::Japanese : static_cast<SelectLang>(found - SELECT_LANG.begin());
    setSceneObjectActive(false);
}

void EULAPPLanguateSelectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

int EULAPPLanguateSelectUI::getButtonCount() {
    return FwLang::getCurrentLang() == Lang::Korean ? 1 : CountAsia;
}

// An index with no label, or a null button, is passed over and the button keeps the name it had.
void EULAPPLanguateSelectUI::updateButton(Ref<ButtonUIBase> button, int contentIndex) {
    if (button && contentIndex >= 0 && contentIndex < std::ssize(SELECT_LANG_TEXT_IDS))
        button->setButtonName(localText(SELECT_LANG_TEXT_IDS[contentIndex]));
}

void EULAPPLanguateSelectUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The count is set before the selection, so that the row selected below lies within the new
    // list.
    _buttonUIScroll->changeContentCount(getButtonCount(), false);
    // The list starts on the language chosen last, or on the player's own.
    const int current = std::min(static_cast<int>(_currentSelectLang), getButtonCount() - 1);
    _buttonUIScroll->forceSelect(current, true);
    _buttonUIScroll->forceUpdateAllButton();
    _buttonUIScroll->forceCurrentSelect(false);
    _buttonUIScroll->startIn();
}

void EULAPPLanguateSelectUI::stateSelecting() {
    if (!_buttonUIScroll->isSelecting())
        return;
    if (UIInputDef::isDecide()) {
        const int decided = _buttonUIScroll->decideButton();
        // A negative result means that no row was decided; the list then stays in Selecting and
        // the next frame may try again.
        if (decided >= 0) {
            // The language changes only on a decide. A cancel leaves the old one, so the screen
            // that opened the list sees no difference and keeps its pages.
            _currentSelectLang = static_cast<SelectLang>(decided);
            _stateCtrl.changeState(State::DecideWait);
            AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        }
    } else if (UIInputDef::isCancelAndSE()) {
        startOut();
    } else {
        _buttonUIScroll->updateButtonSelecting();
    }
}

// Both a finished decide and a cancel leave through here. isEnd does not turn true yet: it waits
// for Out to pass to End, and the agreement screen polls for that.
void EULAPPLanguateSelectUI::startOut() {
    playAnimation(AnimId::Out);
    _buttonUIScroll->startOut();
    _stateCtrl.changeState(State::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
}

// The player's language is read again at each call, and Korean overrides the stored row. For the
// others the row is the index into SELECT_LANG, so row 1 gives TraditionalChinese.
Lang EULAPPLanguateSelectUI::getCurrentLanguate() const {
    return FwLang::getCurrentLang() == Lang::Korean ? Lang::Korean : SELECT_LANG[toIndex(_currentSelectLang)];
}

// The screen.

const FwResourceLoadData EULAPPUI::RESOURCE_DATA{"download/_res_/ui/eulapp_abpack"};

namespace {
using Doc = EULAPPUI::ButtonType;
// Indexed by ButtonType, so the order must match the enum. A missing entry would still compile and
// leave its button with the enum's zero value as its text.
constexpr std::array<TextGameTitle, toIndex(Doc::Count)> BUTTON_TEXT_IDS{
    TextGameTitle::Title_Eula_Name, TextGameTitle::Title_Pp_Name, TextGameTitle::Title_Agree,
    TextGameTitle::Title_Disagree};
}  // namespace

void EULAPPUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects);
    fields.required("_textUIs", _textUIs);
    fields.required("_rootObjects", _rootObjects);
    fields.required("_buttonUISelector", _buttonUISelector);
    fields.required("_pageLayoutGroup", _pageLayoutGroup);
}

void EULAPPUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &EULAPPUI::stateIn});
    _stateCtrl.registerState(State::Selecting, {this, &EULAPPUI::stateSelecting});
    _stateCtrl.registerState(State::LanguateSelecting, {this, &EULAPPUI::stateLanguateSelecting});
    _stateCtrl.registerState(State::DecideWait, {this, &EULAPPUI::stateDecideWait});
    // Both view states share one handler, which asks the controller which of them is current.
    _stateCtrl.registerState(State::ViewEULA, {this, &EULAPPUI::stateView});
    _stateCtrl.registerState(State::ViewPP, {this, &EULAPPUI::stateView});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    // A finger moves the cursor too: the button it chose is the one a decide pushes, and a tap on it decides.
    _buttonUISelector->initScript({this, [this](int index) { _currentButtonType = static_cast<ButtonType>(index); }},
                                  {this, [this](int) {
                                       // Drops a tap that comes during the In clip or while an
                                       // earlier decide is still waiting; without the check decide
                                       // would run again.
                                       if (_stateCtrl.checkCurrentState(State::Selecting))
                                           decide();
                                   }});
}

void EULAPPUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    // This is the single request of the pack, which is why processLoad reads index 0.
    _assetRequestPack.setup({RESOURCE_DATA});
}

bool EULAPPUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && _assetRequestPack.isDone();
}

// The page sets are built before anything is instantiated, because the number of page panels
// depends on them.
void EULAPPUI::processLoad() {
    FwAnimUIBase::processLoad();
    std::vector<std::pair<std::string, Ref<FwSpriteReference>>> references;
    // Without a request the list stays empty: both documents then have null sets, and
    // largestPageCount keeps its 1, so one page panel is still made.
    if (const auto request = _assetRequestPack.getAssetRequest(0)) {
        for (const auto& asset : request->getAssetList()) {
            if (const Ref<FwSpriteReference> reference = asset.object.as<FwSpriteReference>())
                references.emplace_back(asset.name, reference);
        }
    }
    _eulaPageSpriteRefDict = EULAPP::buildPageSets(references, EULA_SPRITE_REF_PREFIX);
    _ppPageSpriteRefDict = EULAPP::buildPageSets(references, PP_SPRITE_REF_PREFIX);

    FwUIManager& ui = *FwUIManager::Instance();
    // The two documents' buttons stack on the left, Agree and Disagree side by side.
    static constexpr std::array<PrefabType, toIndex(Doc::Count)> BUTTON_PREFAB_TYPES{
        PrefabType::MenuButton, PrefabType::MenuButton, PrefabType::Button, PrefabType::Button};
    static constexpr std::array<PosObjType, toIndex(Doc::Count)> BUTTON_POSOBJ_TYPES{
        PosObjType::MenuButton, PosObjType::MenuButton, PosObjType::Button, PosObjType::Button};
    for (size_t button = 0; button < _buttonUIs.size(); ++button)
        _buttonUIs[button] = ui.instantiate<ButtonUIBase>(_prefabs[toIndex(BUTTON_PREFAB_TYPES[button])],
                                                          _posObjects[toIndex(BUTTON_POSOBJ_TYPES[button])]);
    // The selector reports buttons by their place in this list, and that index is cast back to
    // ButtonType; the list must therefore stay in enum order.
    _buttonUISelector->registerButton({_buttonUIs.begin(), _buttonUIs.end()});
    _pageScrollbarUI = ui.instantiate<MenuScrollbarUI>(_prefabs[toIndex(PrefabType::Scrollbar)],
                                                       _posObjects[toIndex(PosObjType::PageScrollbar)]);
    // The two documents share one row of panels, as they are not shown together. With 6 pages in
    // one and 4 in the other, 6 panels are made and showDocument sends the spare 2 out.
    const int pages = std::max(_eulaPageSpriteRefDict.largestPageCount, _ppPageSpriteRefDict.largestPageCount);
    for (int page = 0; page < pages; ++page)
        _imagePageUIs.push_back(ui.instantiate<ImagePageUI>(_prefabs[toIndex(PrefabType::ImagePage)],
                                                            _posObjects[toIndex(PosObjType::Page)]));
    _languageSelectUI =
        ui.instantiate<EULAPPLanguateSelectUI>(_prefabs[toIndex(PrefabType::LanguageSelect)], CanvasType::Front);
}

bool EULAPPUI::processLoadWait() {
    // A null panel counts as not ready, so the screen keeps waiting instead of reaching
    // processInitialize, which uses the panels without a check.
    const auto ready = [](const auto& panel) { return panel && panel->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && std::ranges::all_of(_buttonUIs, ready) &&
           std::ranges::all_of(_imagePageUIs, ready) && ready(_languageSelectUI) && isScriptsReady(_textUIs);
}

void EULAPPUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _textUIs[toIndex(TextType::Select0)]->setText(localText(TextGameTitle::Title_ConsentConfirmation_000));
    _textUIs[toIndex(TextType::Select1)]->setText(localText(TextGameTitle::Title_ConsentConfirmation_001));
    for (size_t button = 0; button < _buttonUIs.size(); ++button)
        _buttonUIs[button]->setButtonName(localText(BUTTON_TEXT_IDS[button]));
    // The list is asked rather than FwLang, so a player whose language is not in SELECT_LANG gets
    // the Japanese pages.
    _language = _languageSelectUI->getCurrentLanguate();
    setSceneObjectActive(false);
}

void EULAPPUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Every opening puts the cursor back on Agree, in the stored button and in the selector alike.
// _language is not reset, so a language chosen earlier stays.
void EULAPPUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    showRoot(EULAPPRootType::Select);
    _currentButtonType = Doc::Agree;
    _buttonUISelector->startAllButtonIn(toIndex(Doc::Agree));
    _stateCtrl.changeState(State::In);
}

// _currentButtonType is left alone here, so isAgree can still be asked once isEnd is true.
void EULAPPUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void EULAPPUI::showRoot(EULAPPRootType root) {
    for (size_t i = 0; i < _rootObjects.size(); ++i)
        _rootObjects[i]->setActive(i == toIndex(root));
}

// The stored button and the selector's must move together: a decide pushes the selector's button,
// but stateDecideWait acts on the stored one.
void EULAPPUI::moveCursor(ButtonType to) {
    _currentButtonType = to;
    _buttonUISelector->selectAnyButton(toIndex(to), true);
}

void EULAPPUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Selecting);
}

void EULAPPUI::stateSelecting() {
    using namespace UIInputDef;
    // A decide comes before any move, so a direction pressed in the same frame cannot change which
    // button is pushed.
    if (isDecide()) {
        decide();
        return;
    }
    const bool up = isSelectUp(false), down = isSelectDown(false), side = isSelectLeft(false) || isSelectRight(false);
    // The cursor does not wrap: up on EULA and down on the bottom pair do nothing. Left and right
    // both just swap Agree and Disagree, and win over up. The way back down from PP goes to Agree,
    // even if the cursor had come from Disagree.
    switch (_currentButtonType) {
        case Doc::EULA:
            if (down)
                moveCursor(Doc::PP);
            break;
        case Doc::PP:
            if (up)
                moveCursor(Doc::EULA);
            else if (down)
                moveCursor(Doc::Agree);
            break;
        case Doc::Agree:
        case Doc::Disagree:
            if (side)
                moveCursor(_currentButtonType == Doc::Agree ? Doc::Disagree : Doc::Agree);
            else if (up)
                moveCursor(Doc::PP);
            break;
        case Doc::Count: break;
    }
}

// Shared by the pad and the tap. It only pushes the button; what the button does waits in
// stateDecideWait until the push is over.
void EULAPPUI::decide() {
    _buttonUISelector->decideButton();
    _stateCtrl.changeState(State::DecideWait);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
}

void EULAPPUI::stateDecideWait() {
    if (!_buttonUISelector->isPushed())
        return;
    switch (_currentButtonType) {
        case Doc::EULA:
        case Doc::PP:
            // The document is filled before the state changes, so the first stateView already has
            // the page count and scroll range of this document.
            showDocument(_currentButtonType);
            setBackGuide();
            _stateCtrl.changeState(_currentButtonType == Doc::EULA ? State::ViewEULA : State::ViewPP);
            break;
        // Agree and Disagree end the screen in the same way; they differ only in the
        // _currentButtonType left behind for isAgree.
        default: startOut(); break;
    }
}

bool EULAPPUI::isLanguageChoice() {
    return FwLang::getCurrentLang() != Lang::Korean && !FwSysDef::isFirstVersion();
}

void EULAPPUI::setBackGuide() {
    // The bottom guide shows no preset in this game: the back guide, with or without the language, is not drawn.
}

// Refills the shared panels for the current _language and goes back to the first page. It runs
// when a document is opened and again when its language changes.
void EULAPPUI::showDocument(ButtonType document) {
    const EULAPP::PageSets& pages = document == Doc::EULA ? _eulaPageSpriteRefDict : _ppPageSpriteRefDict;
    const auto found = pages.sets.find(_language);
    // A missing key and a null set both end as zero pages, so the loop below never reaches
    // set->getSprite without a set.
    const Ref<FwSpriteReference> set = found == pages.sets.end() ? nullptr : found->second;
    _pageCount = set ? set->getSpriteCount() : 0;
    for (int page = 0; page < std::ssize(_imagePageUIs); ++page) {
        if (page < _pageCount)
            _imagePageUIs[page]->startIn(set->getSprite(page));
        else
            _imagePageUIs[page]->startOut();
    }
    // The first panel's height stands for every page, so the scroll range is right only while all
    // pages are equally high.
    const float pageHeight = _imagePageUIs.empty() ? 0 : _imagePageUIs[0]->getRectTransHeight();
    _pagePosYMax = EULAPP::pageScrollMax(_pageCount, pageHeight);
    if (_pageScrollbarUI) {
        if (_pageCount > 1) {
            // The handle covers one page's share of the column: 4 pages give 0.25.
            _pageScrollbarUI->setScrollbarSize(1.f / static_cast<float>(_pageCount));
            _pageScrollbarUI->startIn();
        } else {
            _pageScrollbarUI->startOut();
        }
    }
    // Position, padding and scrollbar value are reset together; if one were left out, the column
    // and the bar would disagree until the next scroll.
    _pagePosY = 0;
    _pageLayoutGroup->padding.top = 0;
    LayoutController::rebuildNow(_pageLayoutGroup->object());
    if (_pageScrollbarUI)
        _pageScrollbarUI->setScrollbarValue(0);
    showRoot(EULAPPRootType::Page);
}

void EULAPPUI::stateView() {
    const ButtonType document = _stateCtrl.checkCurrentState(State::ViewEULA) ? Doc::EULA : Doc::PP;
    // The language key is read only when a choice exists, and it comes before cancel and
    // scrolling, so the frame that opens the list does nothing else.
    if (isLanguageChoice() && UIInputDef::isSelectX(false)) {
        _languageSelectUI->startIn();
        AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        _stateCtrl.changeState(State::LanguateSelecting);
        return;
    }
    scrollDocument(document);
}

void EULAPPUI::scrollDocument(ButtonType document) {
    if (UIInputDef::isCancelAndSE()) {
        showRoot(EULAPPRootType::Select);
        // The buttons are registered with the selector again before the cursor moves, and the
        // cursor returns to the button of the document just read.
        _buttonUISelector->registerButton({_buttonUIs.begin(), _buttonUIs.end()});
        moveCursor(document);
        _stateCtrl.changeState(State::Selecting);
        return;
    }
    // Also keeps the division below from running with a maximum of 0, as when the page height is
    // 0.
    if (_pageCount <= 1 || _pagePosYMax <= 0)
        return;
    _pagePosY =
        EULAPP::scrollPages(_pagePosY, _pagePosYMax, UIInputDef::isSelectUp(true), UIInputDef::isSelectDown(true));
    // A negative top padding pulls the column upwards. The fraction is cut off for the layout
    // only, so 37.5 becomes -37 while _pagePosY keeps 37.5.
    _pageLayoutGroup->padding.top = static_cast<float>(static_cast<int>(-_pagePosY));
    LayoutController::rebuildNow(_pageLayoutGroup->object());
    if (_pageScrollbarUI)
        _pageScrollbarUI->setScrollbarValue(_pagePosY / _pagePosYMax);
}

void EULAPPUI::stateLanguateSelecting() {
    if (!_languageSelectUI->isEnd())
        return;
    const ButtonType document = _currentButtonType == Doc::EULA ? Doc::EULA : Doc::PP;
    // With the language unchanged the pages are not refilled, since showDocument would lose the
    // reader's place. A real change starts again from the top.
    if (_languageSelectUI->getCurrentLanguate() != _language) {
        _language = _languageSelectUI->getCurrentLanguate();
        showDocument(document);
    }
    setBackGuide();
    _stateCtrl.changeState(document == Doc::EULA ? State::ViewEULA : State::ViewPP);
}

}  // namespace tide
