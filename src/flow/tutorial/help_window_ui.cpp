/*
 * Runs a help from its id to its end. setupHelp turns the id into a label, startIn looks the label
 * up in the tips dictionary and requests the page set, and the state controller then goes through
 * LoadWait, In and Stay, with Change for a page turn, to HelpEnd. Arrows, picture taps, flicks and
 * the pad meet in nextPage and prevPage, which only begin a turn; stateChange moves the page
 * index. The close button has its own state controller and reaches the window by a message. What
 * startIn changes outside the window, such as the back key, endHelpOnce puts back.
 */
#include "flow/tutorial/help_window_ui.h"

#include <optional>
#include <utility>

#include "data/sound/sound_acc.h"
#include "data/tables/system/help_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/image.h"
#include "flow/tutorial/help_content_parameter.h"
#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/system/application_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(HelpWindowUI);
TIDE_TYPE(HelpWindowCloseButtonUI);

namespace {

const FwResourceLoadData TipsDictionary{"builtin/_res_/ui/mobile/screenO/scriptableobject/Sto_TipsDic_Mobile",
                                        "Sto_TipsDic_Mobile"};
constexpr std::array HelpSounds{SoundSe::se_arcademenu_album_open, SoundSe::se_arcademenu_album_page,
                                SoundSe::se_system_window0_close};

/// The home lessons that wait at a help page go on when it closes.
constexpr std::pair<TutorialStep, TutorialStep> TipsSteps[] = {
    {TutorialStep::Phase8_4_tips, TutorialStep::Phase8_5_roulette_start},
    {TutorialStep::Phase7_4_tips, TutorialStep::Phase7_5_shop_play},
    {TutorialStep::Phase6_5_tips, TutorialStep::Phase6_6_fishBook_play},
};

// Takes at most one step for a closing help: a tutorial waiting at Phase7_4_tips goes to
// Phase7_5_shop_play, and one at a step that the table does not list stays where it is.
void stepOnFromTips() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial())
        return;
    for (const auto& [waiting, next] : TipsSteps) {
        if (tutorial->getTutorialStep() == waiting)
            return tutorial->setTutorialStep(next);
    }
}

void play(const Ref<FwPlayableAnimator>& animator, int clip, float from = 0) {
    if (animator)
        animator->play(clip, from);
}

}  // namespace

// The close button.

void HelpWindowCloseButtonUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The animator is not marked as required, so the methods below test it before use, while
    // _button is used without a test.
    fields.required("_button", _button)("_buttonAnim", _buttonAnim);
}

void HelpWindowCloseButtonUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HelpWindowCloseButtonUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &HelpWindowCloseButtonUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &HelpWindowCloseButtonUI::stateOut});
    // End has an empty handler and is also the state the controller starts in, so the button idles
    // until startIn.
    _stateCtrl.registerState(State::End, {});
    _button->setButtonId(0);
    _button->addButtonEventClickListner({this, &HelpWindowCloseButtonUI::onPress});
}

void HelpWindowCloseButtonUI::processLoad() {
    FwAnimUIBase::processLoad();
    _button->setPressSE(SoundSe::se_system_window0_close);
}

void HelpWindowCloseButtonUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HelpWindowCloseButtonUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The press is not enabled here but in stateIn, once the In clip is over. Without an animator that
// is the next update of the state.
void HelpWindowCloseButtonUI::startIn(bool isFirstTips) {
    setSceneObjectActive(true);
    if (_buttonAnim) {
        _buttonAnim->setAnimatorEnable(true);
        _buttonAnim->play(toIndex(AnimId::In));
    }
    _stateCtrl.changeState(State::In);
    _isFirstTips = isFirstTips;
}

void HelpWindowCloseButtonUI::startOut() {
    // setupHelp calls this for a new help even when the button has already ended. The inner button
    // is then not told again, but the state still passes through Out, where stateOut hides the
    // object.
    if (!isEnd())
        _button->startOut();
    _stateCtrl.changeState(State::Out);
}

void HelpWindowCloseButtonUI::stateIn() {
    if (_buttonAnim && _buttonAnim->isPlayingAnimation())
        return;
    // Only now does the button take a press, so that it is never seen to refuse one.
    _button->startIn();
    _stateCtrl.changeState(State::Stay);
}

void HelpWindowCloseButtonUI::stateStay() {
    // This runs on every update in Stay, so the saved flag is also what keeps the Loop clip from
    // being started over: the pass that starts it sets the flag, and the next one returns here.
    GameComSaveData* game = AppSaveDataManager::GetGameComSaveData();
    if (!_buttonAnim || _buttonAnim->isPlayingAnimation() || !_isFirstTips || !game || game->getTutorialHelpFirstFlag())
        return;
    // Only the first close button that a player ever meets calls attention to itself.
    _buttonAnim->setAnimatorEnable(true);
    _buttonAnim->play(toIndex(AnimId::Loop));
    game->setTutorialHelpFirstFlag(true);
}

void HelpWindowCloseButtonUI::stateOut() {
    // The button is hidden in the first pass, before any clip is over. End may follow later, so
    // isEnd can still be false for a button that is no longer seen.
    setSceneObjectActive(false);
    if (!_buttonAnim || !_buttonAnim->isPlayingAnimation())
        _stateCtrl.changeState(State::End);
}

void HelpWindowCloseButtonUI::onPress() {
    // Pad presses arrive here too, through pushByPad, so this one test holds back both kinds until
    // stateIn has let the button go to Stay.
    if (!isStay())
        return;
    // The button closes nothing itself: the window hears this message in onCloseButton and starts
    // its own ending.
    AppHelpWindowCloseButtonMessage::sendMsg_setupClicked();
    _button->startPush();
}

bool HelpWindowCloseButtonUI::forceResumePause() {
    const bool wasPaused = FwAnimUIBase::forceResumePause();
    _button->forceResumePause();
    if (_buttonAnim)
        _buttonAnim->forceResumePause();
    return wasPaused;
}

// The window.

void HelpWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs).required("_pictureImage", _pictureImage);
    // The text animator is the only part here that is not marked as required; play() skips it when
    // it is missing.
    fields.required("_picturePlayableAnimator", _picturePlayableAnimator)("_textPlayableAnimator",
                                                                          _textPlayableAnimator);
    fields.required("_buttonClose", _buttonClose).required("_buttonRight", _buttonRight);
    fields.required("_buttonLeft", _buttonLeft).required("_imagePageCount", _imagePageCount);
    fields.required("_spritePageCountList", _spritePageCountList);
}

void HelpWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The picture that the layout gives stands in until a help sets its own: it is never seen, but drawn behind a
    // curtain it would be sent ahead, and its atlas kept, with the screen.
    _pictureImage->sprite = shownOf(_pictureImage->sprite);
    // The dot template and both dot sprites are exchanged once, here. The copies made in setupHelp
    // and the sprites set by SetPageCount then need no further call of shownOf.
    _imagePageCount->sprite = shownOf(_imagePageCount->sprite);
    for (Ref<Sprite>& dot : _spritePageCountList)
        dot = shownOf(dot);
    listen(&HelpWindowUI::onChangeLang);
    listen(&HelpWindowUI::onTouch);
    listen(&HelpWindowUI::onCloseButton);
    _stateCtrl.registerState(State::In, {this, &HelpWindowUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &HelpWindowUI::stateStay});
    _stateCtrl.registerState(State::Change, {this, &HelpWindowUI::stateChange});
    _stateCtrl.registerState(State::HelpEnd, {this, &HelpWindowUI::stateHelpEnd});
    _stateCtrl.registerState(State::End, {});
    _stateCtrl.registerState(State::LoadWait, {this, &HelpWindowUI::stateLoadWait});
}

void HelpWindowUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    // processPreLoadWait holds until this pack is done, because processInitialize takes the
    // dictionary out of it.
    _assetRequestPack.setup(std::span(&TipsDictionary, 1));
    SoundAcc::loadSE(HelpSounds);
    _buttonRight->addButtonEventClickListner({this, &HelpWindowUI::callbackRightButton});
    _buttonLeft->addButtonEventClickListner({this, &HelpWindowUI::callbackLeftButton});
    // The arrows have no press sound of their own: nextPage and prevPage play the page sound, and
    // only when a turn really begins, so a press that is refused stays silent.
    _buttonRight->setPressSE(SoundSe::Invalid);
    _buttonLeft->setPressSE(SoundSe::Invalid);
    // A tap on the picture turns the page as in a picture book: on its right half forward, on its left half back.
    _pictureImage->getSceneObject()->safeAddComponent<EventTrigger>()->addEntry(PointerEventType::Click,
                                                                                {this, &HelpWindowUI::onPictureTap});
}

bool HelpWindowUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && _assetRequestPack.isDone();
}

bool HelpWindowUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void HelpWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    createContentDictionaryFromData();
    // This object only serves as the pattern for the page dots, so it stays hidden except while
    // setupHelp copies it.
    _imagePageCount->getSceneObject()->setActive(false);
    setSceneObjectActive(false);
}

void HelpWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    // After a language change the dictionary arrives some updates later. Until then the list keeps
    // the entry it had.
    if (_isDictionaryReloading && _assetRequestPack.isDone()) {
        _isDictionaryReloading = false;
        createContentDictionaryFromData();
    }
    _stateCtrl.update();
}

void HelpWindowUI::processOnDestroy() {
    // The dots were made at run time by setupHelp, so the window destroys them itself, before the
    // base class ends.
    ReleasePageCount();
    FwAnimUIBase::processOnDestroy();
}

void HelpWindowUI::createContentDictionaryFromData() {
    // The list is replaced as a whole and holds one entry afterwards. loadPrefab tests that entry
    // for null before asking it.
    _helpContentParamDic.clear();
    _helpContentParamDic.push_back(_assetRequestPack.getMainAsset<HelpContentParameterDictionary>(0));
}

// An unknown id leaves the label empty. The failure shows only in startIn, where loadPrefab finds
// no path and ends the help through endWithoutContent.
void HelpWindowUI::setupHelp(HelpId helpId) {
    _buttonClose->startOut();
    // A help that has no row must not show the pages of the help before it.
    const DataRecordHelp* row = DataTableHelp::find(helpId);
    _helpLabel = row ? row->label : std::string();
    if (!row)
        Problems::report("help {:#x}: no row in the help table", rawId(helpId));
}

void HelpWindowUI::startIn(Action callback, bool isMedalFade, bool isFirstTips) {
    // Kept for endHelpOnce, which must send the opposite fade message only if this one was sent.
    _isMedalFade = isMedalFade;
    if (isMedalFade)
        AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(true, true);
    // The old back key action has to be read before setBackKey below; read after it, the window
    // would save its own listener and give that back at the end.
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        _preBackKeyAction = input->getBackKeyAction();
    _callbackStartIn = std::move(callback);
    _isFirstTips = isFirstTips;
    _isNoContent = false;
    setBackKey();
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(false);
    // This comes last because it may end the help within the call. endHelpOnce then puts back the
    // back key, the medal fade and the game end button, and lines run after it would change them
    // again.
    loadPrefab();
}

void HelpWindowUI::loadPrefab() {
    std::string path;
    for (const Ref<HelpContentParameterDictionary>& dictionary : _helpContentParamDic) {
        // An unknown label gives an empty path, which here means that the next dictionary is
        // asked; the first path found is used.
        if (dictionary && !_helpLabel.empty())
            path = dictionary->getHelpContentPrefabName(_helpLabel);
        if (!path.empty())
            break;
    }
    if (path.empty()) {
        // An empty label was already reported by setupHelp, so only a label that the dictionary
        // does not know is reported here.
        if (!_helpLabel.empty())
            Problems::report("help {}: no pages in the tips dictionary", _helpLabel);
        return endWithoutContent();
    }
    const FwResourceLoadData request{path, _helpLabel};
    _assetRequestPackPrefab.setup(std::span(&request, 1));
    _stateCtrl.changeState(State::LoadWait);
}

void HelpWindowUI::stateLoadWait() {
    if (!_assetRequestPackPrefab.isDone())
        return;
    const Ref<HelpContentParameter> content = _assetRequestPackPrefab.getMainAsset<HelpContentParameter>(0);
    // A set that did not load, or has no page, would show the pages of the help before it, with no way to close.
    if (!content || content->getHelpTextCount() == 0) {
        Problems::report("help {}: {}", _helpLabel, content ? "its set has no page" : "its pages did not load");
        _assetRequestPackPrefab.unloadAll();
        _assetRequestPackPrefab = FwAssetRequestPack();
        return endWithoutContent();
    }
    setupHelp(content);
    setupHelpWindow(0);
    // The window is shown only after its first page is filled in, so the page of an earlier help
    // does not appear while the new set loads.
    setSceneObjectActive(true);
    setPageTurnsReachable(false);
    playPicture(PictureAnimId::NextFadeIn, 1);
    play(_textPlayableAnimator, toIndex(TextAnimId::ChangeIn), 1);
    _timeWaiter.setWaitTime(WINDOW_IN_TIME);
    _stateCtrl.changeState(State::In);
    SoundAcc::playSE(SoundSe::se_arcademenu_album_open);
    // The action is copied before it runs, so a callback that calls startIn again does not replace
    // the very action being run. By now the window is in In, with its pages and dots in place.
    if (const Action callback = _callbackStartIn)
        callback();
}

void HelpWindowUI::setupHelp(const Ref<HelpContentParameter>& contentParam) {
    _contentParam = contentParam;
    if (!contentParam)
        return;
    // A new set starts blank: a first page without a text must not keep the words of the set before.
    _textUIs[toIndex(TextType::HelpTitle)]->setText(std::string());
    // The index must stand before setupHelpWindow, as setVisibleButtons reads page and count from
    // it. With a single page, page 0 is already the last, and the close button comes in at once.
    _helpProcess = FwIndex(contentParam->getHelpTextCount(), false);
    _helpProcess.min();
    setupHelpWindow(0);
    ReleasePageCount();
    const Ref<SceneObject> dot = _imagePageCount->getSceneObject();
    // The pattern is switched on for the copying and off again after the loop, which leaves one
    // visible dot for each page: 3 pages give 3 copies, and the pattern itself is not seen.
    dot->setActive(true);
    for (int page = 0; page < contentParam->getHelpTextCount(); ++page) {
        _imagePageCountList.push_back(
            FwUIManager::Instance()->instantiate<Image>(dot, Ref<SceneObject>(dot->getParent())));
    }
    dot->setActive(false);
    SetPageCount(_helpProcess.getIndex());
}

void HelpWindowUI::setupHelpWindow(int page) {
    const HelpContentParameter::HelpText* text = _contentParam ? _contentParam->getHelpText(page) : nullptr;
    if (!text)
        return;
    // A label of one character or none counts as no text, and the words of the page before stay; a
    // page without a sprite keeps the picture in the same way. A longer label that the text table
    // lacks blanks the text instead.
    if (text->isValidTextLabel()) {
        const bool exists = DataTableTextManager::hasText(text->_textLabel);
        _textUIs[toIndex(TextType::HelpTitle)]->setText(exists ? localText(text->_textLabel) : std::string());
    }
    if (text->isValidSprite())
        _pictureImage->sprite = shownOf(text->_sprite);
    // The next page's picture may lie in an atlas not yet in the graphics memory: decoded on the decoder's threads and
    // sent between frames while this page is read, it is not decoded in the frame that turns to it.
    const HelpContentParameter::HelpText* next = _contentParam->getHelpText(page + 1);
    // On the last page next is null and nothing is sent. Calling shownOf here also makes the
    // cut-out one page early, so the turn finds it ready in _cutOuts.
    if (const Ref<Texture> picture = next && next->isValidSprite() ? shownOf(next->_sprite)->texture() : nullptr)
        Graphics::sendAhead(*picture);
    // The buttons follow _helpProcess and not the page argument, so a caller must move the index
    // before it calls this method, as stateChange does.
    setVisibleButtons();
}

Ref<Sprite> HelpWindowUI::shownOf(const Ref<Sprite>& sprite) {
    if (!sprite)
        return sprite;
    // Each sprite is cut once, keyed by its instance id. The result is kept even when it holds no
    // sprite, so a cut that gave nothing is not tried again and the original is returned. No entry
    // is erased, and a std::map does not move its entries as it grows.
    auto [cut, isNew] = _cutOuts.try_emplace(sprite->getInstanceId());
    if (isNew)
        cut->second = sprite->cutOut();
    return cut->second.sprite ? Ref<Sprite>(cut->second.sprite.get()) : sprite;
}

const HelpContentParameter::HelpText* HelpWindowUI::getCurrentHelpText() const {
    return _contentParam ? _contentParam->getHelpText(_helpProcess.getIndex()) : nullptr;
}

bool HelpWindowUI::isCloseButtonShown() const {
    // Both tests are needed: in Out the object is already hidden while the state may not have
    // reached End.
    return _buttonClose->isSceneObjectActive() && !_buttonClose->isEnd();
}

void HelpWindowUI::setVisibleButtons() {
    const int page = _helpProcess.getIndex();
    const int count = _helpProcess.getIndexCount();
    // With 3 pages, page 0 has the right arrow, page 1 both arrows, and page 2 the left arrow and
    // the close button.
    page > 0 ? _buttonLeft->startIn() : _buttonLeft->startOut();
    if (page < count - 1) {
        _buttonRight->startIn();
        return;
    }
    _buttonRight->startOut();
    // Turning back from the last page returns above without touching the close button, so it stays
    // once it has come in. This test keeps a second visit to the last page from starting it anew.
    if (!isCloseButtonShown())
        _buttonClose->startIn(_isFirstTips);
}

void HelpWindowUI::SetPageCount(int index) {
    // An index outside the list leaves the dots as they are. Otherwise all are set again: with 4
    // dots and index 1, the second gets On and the others Off.
    if (index < 0 || index >= std::ssize(_imagePageCountList))
        return;
    for (int dot = 0; dot < std::ssize(_imagePageCountList); ++dot) {
        if (_imagePageCountList[dot])
            _imagePageCountList[dot]->sprite =
                _spritePageCountList[toIndex(dot == index ? PageCountSpriteType::On : PageCountSpriteType::Off)];
    }
}

void HelpWindowUI::ReleasePageCount() {
    for (const Ref<Image>& dot : _imagePageCountList) {
        if (dot)
            dot->getSceneObject()->destroy();
    }
    // With the list empty a further call does nothing, so the window's destruction may follow an
    // ending that has already released the dots.
    _imagePageCountList.clear();
}

void HelpWindowUI::setBackKey() {
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &HelpWindowUI::onBackKey});
}

void HelpWindowUI::onBackKey() {
    // The question gives the key back as it leaves, before its answer runs: asked again then, it would stand hidden
    // under the next tips and stay over the play once they were read.
    if (std::exchange(_isAskingToClose, true))
        return;
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = true,
        .titleText = localText(TextGameMobile::Mobile_TipsEnd_Title),
        .msgText = localText(TextGameMobile::Mobile_TipsEnd_Subtitle),
        .action = {this, &HelpWindowUI::onBackKeyYes},
        .cancelAction = {this, &HelpWindowUI::onBackKeyNo},
    });
}

void HelpWindowUI::onBackKeyYes() {
    // Both answers must clear the flag. startIn does not reset it, so if it stayed set, the back
    // key would ask nothing in the helps that follow.
    _isAskingToClose = false;
    _stateCtrl.changeState(State::HelpEnd);
}

void HelpWindowUI::onBackKeyNo() {
    _isAskingToClose = false;
    // Takes the back key for the window again, so that the next press can ask once more.
    setBackKey();
}

void HelpWindowUI::playPicture(PictureAnimId clip, float from) {
    play(_picturePlayableAnimator, toIndex(clip), from);
}

bool HelpWindowUI::isPictureClipOver() const {
    // A missing animator counts as finished; otherwise stateChange would wait for ever and the
    // page would never turn.
    return !_picturePlayableAnimator || !_picturePlayableAnimator->isPlayingAnimation();
}

void HelpWindowUI::nextPage() {
    // The state is not tested here. The button and touch handlers test isStay first, and readPad
    // runs only from stateStay; any other caller has to see to it that no turn is under way.
    if (_helpProcess.isMax())
        return;
    _nextAddIndex = 1;
    _stateCtrl.changeState(State::Change);
    // The fade must be started together with the state change, because step 0 of stateChange takes
    // a still animator as the sign that the old page has faded out.
    playPicture(PictureAnimId::NextFadeOut);
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
}

void HelpWindowUI::prevPage() {
    if (_helpProcess.isMin())
        return;
    // The sign decides both the way the index moves and, in stateChange, whether the Back or the
    // Next clip brings the page in.
    _nextAddIndex = -1;
    _stateCtrl.changeState(State::Change);
    playPicture(PictureAnimId::BackFadeOut);
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
}

// Pages turn only once the window has come in, and not while one is turning.
void HelpWindowUI::callbackRightButton() {
    if (isStay())
        nextPage();
}

void HelpWindowUI::callbackLeftButton() {
    if (isStay())
        prevPage();
}

void HelpWindowUI::onPictureTap(const PointerEvent& event) {
    const SceneObject& picture = *_pictureImage->getSceneObject();
    const std::optional<Vec2> point = event.localPosition(picture);
    if (!point || !picture.rect())
        return;
    // The point and the rectangle are both local to the picture. If it reaches from -200 to 200,
    // the centre is 0: a tap at 0 turns forward, one at -1 back. Going through the button
    // callbacks gives taps the same test for Stay.
    if (point->x >= picture.rect()->getRect().center().x)
        callbackRightButton();
    else
        callbackLeftButton();
}

void HelpWindowUI::onTouch(FwTouchMessage& message) {
    if (!isStay() || message.msgType != FwTouchMessage::MsgType::TouchResultJudged)
        return;
    // The flick follows the finger as on paper: pushing the page to the left brings the next one.
    if (message.fingerResult.result == FwFingerResult::Result::FlickLeft)
        nextPage();
    else if (message.fingerResult.result == FwFingerResult::Result::FlickRight)
        prevPage();
}

void HelpWindowUI::onCloseButton(AppHelpWindowCloseButtonMessage&) {
    // The ending itself runs in stateHelpEnd at the next update of the state, the same way that a
    // Yes to the back key's question takes.
    if (!isEnd())
        _stateCtrl.changeState(State::HelpEnd);
}

void HelpWindowUI::onChangeLang(AppChangeLangMessage&) {
    // Only the dictionary is requested again; processUpdate rebuilds the list once the pack is
    // done. A page already on show is not filled in anew here.
    _assetRequestPack.unloadAll();
    _assetRequestPack.setup(std::span(&TipsDictionary, 1));
    _isDictionaryReloading = true;
}

void HelpWindowUI::stateIn() {
    // In lasts for the time set in stateLoadWait, WINDOW_IN_TIME, and does not depend on a clip
    // being over.
    if (!_timeWaiter.update())
        return;
    _stateCtrl.changeState(State::Stay);
    setPageTurnsReachable(true);
}

void HelpWindowUI::setPageTurnsReachable(bool isReachable) {
    // Out of reach, the arrows and the picture show that they take no press, as a menu's buttons do while it comes in.
    _buttonRight->setTouchable(isReachable);
    _buttonLeft->setTouchable(isReachable);
    _pictureImage->getSceneObject()->safeAddComponent<CanvasGroup>()->interactable = isReachable;
}

void HelpWindowUI::stateStay() {
    if (_stateCtrl.getStateStep() == 0 && isPictureClipOver())
        _stateCtrl.setStep(1);
    // The pad is read in Stay only, which is why readPad needs no test of the state. It is read at
    // either step, so it need not wait for the picture clip.
    readPad();
}

// On the screens played by pad the pages answer it too: the directions turn them, and decide reads on, pressing the
// close button on the last page, so that a player without a touch screen is never held by a help.
void HelpWindowUI::readPad() {
    if (UIInputDef::isSelectRight(false))
        nextPage();
    else if (UIInputDef::isSelectLeft(false))
        prevPage();
    else if (UIInputDef::isDecide()) {
        // With 3 pages, decide turns on pages 0 and 1 and presses the close button on page 2. That
        // press has no effect until the button has reached its own Stay.
        if (!_helpProcess.isMax())
            nextPage();
        else if (_buttonClose)
            _buttonClose->pushByPad();
    }
}

void HelpWindowUI::stateChange() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (!isPictureClipOver())
                return;
            // The page is exchanged between the two clips, when the old picture has faded out and
            // the new one has not begun to come in. Should the index refuse to move, step 1 still
            // follows and leads back to Stay.
            if (_helpProcess.next(_nextAddIndex)) {
                setupHelpWindow(_helpProcess.getIndex());
                playPicture(_nextAddIndex > 0 ? PictureAnimId::NextFadeIn : PictureAnimId::BackFadeIn);
                SetPageCount(_helpProcess.getIndex());
            }
            _stateCtrl.setStep(1);
            return;
        default:
            if (!isPictureClipOver())
                return;
            _stateCtrl.changeState(State::Stay);
            _nextAddIndex = 0;
    }
}

void HelpWindowUI::endHelpOnce() {
    // A help can end while it is still coming in, for instance by the back key, with the arrows
    // out of reach. They are put back here.
    setPageTurnsReachable(true);
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpOut();
    // Must run once for a help: a second run would put this saved action over a listener that
    // someone else has set since.
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener(_preBackKeyAction);
    if (_isMedalFade)
        AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(false, true);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(true);
    stepOnFromTips();
}

void HelpWindowUI::endWithoutContent() {
    // Nothing to show: the help ends at once, and everything that its start changed is put back.
    _isNoContent = true;
    _contentParam = nullptr;
    endHelpOnce();
    // The state goes to End and not to HelpEnd, as stateHelpEnd would run endHelpOnce a second
    // time.
    _stateCtrl.changeState(State::End);
}

void HelpWindowUI::stateHelpEnd() {
    if (_stateCtrl.getStateStep() != 0)
        return;
    endHelpOnce();
    ReleasePageCount();
    // Step 1 marks the ending as done, for the test above and for forceHelpEnd. The window stays
    // in HelpEnd with its page set still loaded until forceHelpEnd lets it go.
    _stateCtrl.setStep(1);
}

void HelpWindowUI::forceHelpEnd() {
    if (isEnd())
        return;
    // The panel closes a help that its close button has already ended: the ending is done once only. A close seen by
    // the panel before the window's own ending ran (step 0 of HelpEnd) is not ended yet, and would leave the back key
    // with the window.
    if (!isHelpEnd() || _stateCtrl.getStateStep() == 0) {
        endHelpOnce();
        ReleasePageCount();
    }
    _stateCtrl.changeState(State::HelpEnd);
    // A newly entered state begins at step 0, so the step must be set after the change; at 0,
    // stateHelpEnd would end the help again.
    _stateCtrl.setStep(1);
    AppOpenGameEndPopupMessage::sendMsg_setBackKey();
    _assetRequestPackPrefab.unloadAll();
    _assetRequestPackPrefab = FwAssetRequestPack();
    // From here on getCurrentHelpText gives null, and setupHelpWindow does nothing until a new set
    // is given.
    _contentParam = nullptr;
}

bool HelpWindowUI::forceResumePause() {
    // The base class's answer is what the caller gets; the calls to the texts, animators and
    // buttons below do not alter it.
    const bool wasPaused = FwAnimUIBase::forceResumePause();
    for (const Ref<FwRichTextUI>& text : _textUIs) {
        if (text)
            text->forceResumePause();
    }
    for (const Ref<FwPlayableAnimator>& animator : {_picturePlayableAnimator, _textPlayableAnimator}) {
        if (animator)
            animator->forceResumePause();
    }
    _buttonClose->forceResumePause();
    _buttonRight->forceResumePause();
    _buttonLeft->forceResumePause();
    return wasPaused;
}

}  // namespace tide
