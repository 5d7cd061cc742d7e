#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/ids/help_id.h"
#include "engine/render/sprite.h"
#include "flow/tutorial/help_content_parameter.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

namespace tide {

class ButtonUI;
class FwPlayableAnimator;
class FwRichTextUI;
class HelpContentParameterDictionary;
class Image;
class Sprite;
struct AppChangeLangMessage;
struct AppHelpWindowCloseButtonMessage;
struct FwTouchMessage;
struct PointerEvent;

/// The close button of a help window. It comes in with the last page; the first time a player ever reaches one it
/// loops to draw the eye.
class HelpWindowCloseButtonUI final : public FwAnimUIBase {
public:
    void startIn(bool isFirstTips);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// A decide on a pad, as a press of the button.
    void pushByPad() { onPress(); }

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Loop };

    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void stateOut();
    void onPress();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<ButtonUI> _button;
    Ref<FwPlayableAnimator> _buttonAnim;
    bool _isFirstTips = false;
};

/// A set of help pages: one text and one picture a page, turned with the arrows or a flick, with a dot for each page,
/// and closed with the close button of the last page or by answering Yes to the back key's question. It lives in the
/// tutorial help panel, which asks it for one help after another.
class HelpWindowUI final : public FwAnimUIBase {
public:
    enum class TextType { HelpTitle, HelpContent, Count };
    enum class PageCountSpriteType { On, Off, Count };

    static constexpr float WINDOW_IN_TIME = 0.5f;

    // Showing a help: setupHelp, then startIn. The callback runs once the pages are laid out.
    void setupHelp(HelpId helpId);
    void startIn(Action callback, bool isMedalFade, bool isFirstTips);
    /// Ends the help at once, as the close button would, and lets its pages go.
    void forceHelpEnd();

    bool isHelpEnd() const { return _stateCtrl.checkCurrentState(State::HelpEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Whether the help found nothing to show; it has then ended without calling back.
    bool isNoContent() const { return _isNoContent; }

    // Pages.
    void nextPage();
    void prevPage();
    int getCurrentPage() const { return _helpProcess.getIndex(); }
    /// The page shown now, or null.
    const HelpContentParameter::HelpText* getCurrentHelpText() const;
    int getPageCount() const { return _helpProcess.getIndexCount(); }
    bool isCloseButtonShown() const;

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Change, HelpEnd, End, LoadWait };
    enum class PictureAnimId { NextFadeIn, NextFadeOut, BackFadeIn, BackFadeOut };
    enum class TextAnimId { ChangeIn, ChangeOut };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateIn();
    void stateStay();
    void readPad();
    void stateChange();
    void stateHelpEnd();
    void stateLoadWait();

    void loadPrefab();
    void setupHelp(const Ref<HelpContentParameter>& contentParam);
    void setupHelpWindow(int page);
    void setVisibleButtons();
    void SetPageCount(int index);
    void ReleasePageCount();
    void setBackKey();
    void onBackKey();
    void onBackKeyYes();
    void onBackKeyNo();
    void createContentDictionaryFromData();
    /// The arrows and the picture take presses only once the window stands.
    void setPageTurnsReachable(bool isReachable);
    void playPicture(PictureAnimId clip, float from = 0);
    bool isPictureClipOver() const;
    void endHelpOnce();
    void endWithoutContent();
    /// The sprite as the window shows it: on a picture of its own (see Sprite::cutOut), as the pages' pictures and the
    /// dots each fill a small part of an atlas as large as a screen's, of which the window draws nothing else.
    Ref<Sprite> shownOf(const Ref<Sprite>& sprite);

    void callbackRightButton();
    void callbackLeftButton();
    void onPictureTap(const PointerEvent& event);
    void onTouch(FwTouchMessage& message);
    void onCloseButton(AppHelpWindowCloseButtonMessage& message);
    void onChangeLang(AppChangeLangMessage& message);

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _pictureImage;
    Ref<FwPlayableAnimator> _picturePlayableAnimator;
    Ref<FwPlayableAnimator> _textPlayableAnimator;
    Ref<HelpWindowCloseButtonUI> _buttonClose;
    Ref<ButtonUI> _buttonRight;
    Ref<ButtonUI> _buttonLeft;
    Ref<Image> _imagePageCount;
    std::array<Ref<Sprite>, toIndex(PageCountSpriteType::Count)> _spritePageCountList;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<HelpContentParameter> _contentParam;
    FwIndex _helpProcess;
    FwAssetRequestPack _assetRequestPack;
    FwTimeWaiter _timeWaiter;
    int _nextAddIndex = 0;
    std::vector<Ref<Image>> _imagePageCountList;
    FwAssetRequestPack _assetRequestPackPrefab;
    std::vector<Ref<HelpContentParameterDictionary>> _helpContentParamDic;
    std::string _helpLabel;
    Action _callbackStartIn;
    std::map<uint64_t, Sprite::CutOut> _cutOuts;  ///< By the instance of the atlas's sprite.
    Action _preBackKeyAction;
    bool _isMedalFade = true;
    bool _isFirstTips = false;
    bool _isNoContent = false;
    /// "Close the tips?" stands, or goes, and its answer has not run yet.
    bool _isAskingToClose = false;
    bool _isDictionaryReloading = false;
};

}  // namespace tide
