#pragma once

#include "ui/panels/app_panel_ui.h"

// Small pieces that a menu's layout may hold.
namespace tide {

class FwTextUIBase;
class Image;
class Scrollbar;
class Sprite;

class MenuNewIconUI final : public AppBadgeUI {};
class MenuClearIconUI final : public AppBadgeUI {};
class MenuOwnedIconUI final : public AppBadgeUI {};
class MenuNoticeUI final : public AppBadgeUI {};
class EffectLightUI final : public AppBadgeUI {};

/// Says which control turns or switches a piece of equipment.
class MenuEquipGuideUI final : public AppBadgeUI {
public:
    enum class GuideType { Rotation, Switch };

    void startIn(GuideType type);
    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _guideName;
    Ref<Image> _guideImage;
    std::array<Ref<Sprite>, 2> _guideSprites;
};

/// The up or down mark beside a number, which dips when it is pushed.
class MenuNumSelectUI final : public AppBadgeUI {
public:
    enum class MarkType { Up, Down };

    void initScript(MarkType type);
    void startIn(bool isDisabled);
    void startPush(bool isDisabled);
    void describe(Fields& fields) override;

private:
    enum class AnimId { Default, Push, Disable };
    static constexpr float PUSH_TIME = 0.1f;

    void processUpdate() override;

    std::array<Ref<Image>, 2> _markImages;
    std::array<Ref<Sprite>, 4> _markSprite;
    FwTimer _pushTimer;
    AnimId _restingClip = AnimId::Default;
};

/// A scrollbar that follows a list.
class MenuScrollbarUI final : public AppBadgeUI {
public:
    struct ListPosition {
        float scrollRate = 0;
        int contentCount = 0;
    };

    void setButtonUIScroll(Callback<ListPosition()> list) { _buttonUIScroll = std::move(list); }
    void setScrollbarValue(float value);
    void setScrollbarSize(float size);
    void describe(Fields& fields) override;

private:
    void processUpdate() override;

    Ref<Scrollbar> _scrollbar;
    Callback<ListPosition()> _buttonUIScroll;
};

/// An item's picture with a count.
class ItemIconUI final : public FwAnimUIBase {
public:
    void startIn() { setSceneObjectActive(true); }
    void startOut() { setSceneObjectActive(false); }
    void setIconValue(int value);
    void setDispIconValue(bool isShown);
    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _iconValueText;
};

/// A line that explains the chosen entry. It stays active after its way out.
class MenuExplainBarUI final : public FwAnimUIBase {
public:
    void startIn(std::string_view text);
    void startChange(std::string_view text);
    void startOut() { playAnimation(AnimId::Out); }
    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out, Change };

    void processInitialize() override;

    Ref<FwTextUIBase> _explainText;
};

/// Shows one of several texts, with a cursor and arrows while it has the focus.
class MenuTextSelectorUI final : public FwAnimUIBase {
public:
    /// Before it has loaded.
    void initScript(std::vector<std::string> texts) { _texts = std::move(texts); }
    void focus();
    void removeFocus();
    /// Wraps round.
    void selectNextItem(int step);
    int getSelectIndex() const { return _selectIndex; }
    void describe(Fields& fields) override;

private:
    void processLoad() override;
    void processInitialize() override;
    void showChoice();

    Ref<FwTextUIBase> _textUI;
    Ref<AppBadgeUI> _cursorUI;
    Ref<AppBadgeUI> _selectArrowUI;
    std::vector<std::string> _texts;
    int _selectIndex = 0;
};

/// A screen's title banner.
class ScreenTitleUI final : public AppPanelUI {
public:
    /// Does nothing while it stays: see startChange.
    void startIn(std::string_view title);
    void startChange(std::string_view title);
    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out, Change };

    void show(AnimId clip, std::string_view title);

    Ref<FwTextUIBase> _screenTitle;
};

/// Base of what a PopupMsgContentUIBase is set up with.
struct PMCSetupParam {
    virtual ~PMCSetupParam() = default;
};

/// A block of content that a popup borrows and gives back.
class PopupMsgContentUIBase : public FwAnimUIBase {
public:
    virtual void setup(const PMCSetupParam&, Ref<SceneObject> defaultParent) { _defaultParent = defaultParent; }
    virtual void startIn() { setSceneObjectActive(true); }
    virtual void startOut() {}
    virtual void end();

private:
    Ref<SceneObject> _defaultParent;
};

}  // namespace tide
