#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_state_controller.h"
#include "framework/system/fw_lang.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_shown_panel_ui.h"

// The licence agreement and the privacy policy of a start-up played with a pad: two lines of explanation and four
// buttons. The two documents open as columns of page pictures that up and down scroll, in a language that the
// player may change; Agree and Disagree end the screen, which then answers isAgree. It stores nothing.
namespace tide {

class ButtonUIBase;
class ButtonUIScroll;
class ButtonUISelector;
class FwSpriteReference;
class FwTextUIBase;
class Image;
class MenuScrollbarUI;
class Sprite;
class VerticalLayoutGroup;

namespace EULAPP {

/// The documents' pictures of every language, by the names of their sprite references: a prefix and the language's
/// code ("Sto_EULA_SpriteRef_Ja"). A language without its own set reads the Japanese one, and with neither, the first
/// set of the prefix; the count is the most pages of any set, at least 1.
struct PageSets {
    std::map<FwLang::Lang, Ref<FwSpriteReference>> sets;
    int largestPageCount = 1;
};
PageSets buildPageSets(const std::vector<std::pair<std::string, Ref<FwSpriteReference>>>& references,
                       std::string_view prefix);

/// How far a column of pages scrolls: 0 to the height of all pages but the first. One page does not scroll.
float pageScrollMax(int pageCount, float pageHeight);
/// One frame's scroll while up or down is held; up wins.
float scrollPages(float pagePosY, float pagePosYMax, bool isUp, bool isDown);

}  // namespace EULAPP

/// One page picture of a document.
class ImagePageUI final : public FwShownPanelUI {
public:
    /// Shows the page with its picture.
    void startIn(Ref<Sprite> sprite);

    void describe(Fields& fields) override;

private:
    Ref<Image> _pageImage;
};

/// The small list of the documents' languages.
class EULAPPLanguateSelectUI final : public FwAnimUIBase {
public:
    enum class SelectLang { Japanese, TraditionalChinese, AmericanEnglish, Korean, Count };
    static constexpr int CountAsia = 3;
    static constexpr std::array<FwLang::Lang, toIndex(SelectLang::Count)> SELECT_LANG{
        FwLang::Lang::Japanese, FwLang::Lang::TraditionalChinese, FwLang::Lang::AmericanEnglish, FwLang::Lang::Korean};

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    FwLang::Lang getCurrentLanguate() const;
    /// One entry for a Korean player, whose documents have no other language; three for everyone else.
    static int getButtonCount();
    int getCurrentSelectIndex() const { return toIndex(_currentSelectLang); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Selecting, DecideWait, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSelecting();
    void updateButton(Ref<ButtonUIBase> button, int contentIndex);

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    Ref<ButtonUIScroll> _buttonUIScroll;
    FwStateSimpleController<State> _stateCtrl{State::End};
    SelectLang _currentSelectLang = SelectLang::Japanese;
};

/// The agreement screen.
class EULAPPUI final : public FwAnimUIBase {
public:
    enum class ButtonType { EULA, PP, Agree, Disagree, Count };
    enum class State { In, Selecting, LanguateSelecting, DecideWait, ViewEULA, ViewPP, Out, End };

    static constexpr float PAGE_SCROLL_VALUE = 15.0f;
    static constexpr std::string_view EULA_SPRITE_REF_PREFIX = "Sto_EULA_SpriteRef_";
    static constexpr std::string_view PP_SPRITE_REF_PREFIX = "Sto_PP_SpriteRef_";
    static const FwResourceLoadData RESOURCE_DATA;

    void initScript() {}
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isAgree() const { return _currentButtonType == ButtonType::Agree; }
    State getState() const { return _stateCtrl.getCurrentState(); }
    ButtonType getCurrentButtonType() const { return _currentButtonType; }
    FwLang::Lang getLanguage() const { return _language; }
    int getPageCount() const { return _pageCount; }
    float getPagePosY() const { return _pagePosY; }
    float getPagePosYMax() const { return _pagePosYMax; }

    void describe(Fields& fields) override;

private:
    enum class PrefabType { MenuButton, Button, ImagePage, Scrollbar, LanguageSelect, Count };
    enum class PosObjType { MenuButton, Button, Page, PageScrollbar, Count };
    enum class TextType { Select0, Select1, Count };
    enum class EULAPPRootType { Select, Page, Count };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn();
    void stateSelecting();
    void decide();
    void stateDecideWait();
    void stateView();
    void stateLanguateSelecting();
    void stateOut();
    void moveCursor(ButtonType to);
    void showRoot(EULAPPRootType root);
    void showDocument(ButtonType document);
    void scrollDocument(ButtonType document);
    void setBackGuide();
    static bool isLanguageChoice();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, toIndex(EULAPPRootType::Count)> _rootObjects;
    Ref<ButtonUISelector> _buttonUISelector;
    Ref<VerticalLayoutGroup> _pageLayoutGroup;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwAssetRequestPack _assetRequestPack;
    std::array<Ref<ButtonUIBase>, toIndex(ButtonType::Count)> _buttonUIs;
    ButtonType _currentButtonType = ButtonType::Agree;
    std::vector<Ref<ImagePageUI>> _imagePageUIs;
    Ref<MenuScrollbarUI> _pageScrollbarUI;
    Ref<EULAPPLanguateSelectUI> _languageSelectUI;
    EULAPP::PageSets _eulaPageSpriteRefDict;
    EULAPP::PageSets _ppPageSpriteRefDict;
    FwLang::Lang _language = FwLang::Lang::Japanese;
    int _pageCount = 0;
    float _pagePosY = 0;
    float _pagePosYMax = 0;
};

}  // namespace tide
