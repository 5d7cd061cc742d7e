/*
 * Declares the widgets of the arcade menu: buttons with their badges, panels for words, picture,
 * countdown and medals, and the sub-menu interface. The animated ones share a shape: a state
 * controller that begins at End, a startIn and startOut pair for the owner, and isEnd to ask
 * whether the widget is gone. Those whose state has to advance by itself pass processUpdate on to
 * the controller. Sprite lists and text slots are indexed by enum values, so a layout has to fill
 * them in the enum's order.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "services/util/app_date_timer.h"
#include "ui/buttons/button_parts.h"
#include "ui/buttons/button_ui.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/ui_def.h"
#include "ui/widgets/menu_widgets.h"

namespace tide {

class FwSpriteReference;
class FwTextUIBase;
class Image;
class MenuNewIconUI;
class MenuNoticeUI;
class Sprite;

/// The badge on a menu button: what waits behind it (a mission to be paid, a free spin).
class ArcadeMainMenuButtonNoticeUI final : public FwAnimUIBase {
public:
    // Just shown or not: there is no Out state because the badge disappears without a clip.
    enum class State { Stay, End };
    enum class AnimId { Notice };

    void startIn(UIDef::ArcadeMenuNoticeType type);
    void changeNotice(UIDef::ArcadeMenuNoticeType type);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> _noticeImage;
    // Indexed by the value of ArcadeMenuNoticeType, so the order here has to follow that enum.
    std::vector<Ref<Sprite>> _noticeSprites;
    // Starting at End makes isEnd() true before the first startIn, so a fresh badge counts as not
    // shown.
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A button of the arcade menu, with its item's icon and its badge, and the menu cursor while it is chosen.
class ArcadeMainMenuButtonUI final : public CursorButtonUI {
public:
    void changeIcon(UIDef::ArcadeMenuType type);
    /// Invalid sends the badge out.
    void changeNotice(UIDef::ArcadeMenuNoticeType type);
    // False both when the badge has ended and when the layout gave the button no badge.
    bool isNoticeShown() const;

    void describe(Fields& fields) override;

private:
    // Several images may carry the icon, and changeIcon gives them all the same sprite.
    std::vector<Ref<Image>> _iconImages;
    std::vector<Ref<Sprite>> _iconSprites;
    // May be null; changeNotice then does nothing.
    Ref<ArcadeMainMenuButtonNoticeUI> _noticeUI;
};

/// The frame of a list's button, with a badge and a new-mark that sit further out on a wide button.
class ArcadeMainMenuButtonParentUI final : public ButtonParentUI {
public:
    // Indexes both the prefabs and their places, so the two arrays must stay in step. A new part
    // needs an entry in each.
    enum class PrefabType { MenuNotice, NewIcon, Count };
    // Local x positions, not distances added to the present one; a normal button uses 0 for both.
    static constexpr float WIDE_BUTTON_NOTICE_OFFSET = 50;
    static constexpr float WIDE_BUTTON_NEW_OFFSET = 57;

    // Moves the two places, so it has to be called again if a button changes between wide and
    // normal.
    void setup(bool isWideButton);
    void startNoticeInOrOut(bool isIn);
    void startNewIconInOrOut(bool isIn);
    bool isNoticeShown() const;

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabObjects;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _posObjects;
    // Both are filled in processLoad and stay null when the layout lacks the prefab or the place.
    Ref<MenuNoticeUI> _menuNoticeUI;
    Ref<MenuNewIconUI> _newIconUI;
};

/// A line that explains the chosen item.
class ArcadeMainMenuExplainUI final : public FwAnimUIBase {
public:
    // Out lasts as long as the out clip, so isEnd() turns true only when the line has really left
    // the screen.
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    // Changes the words alone and shows nothing by itself. Words set while the out clip runs are
    // lost, since they are cleared when it ends.
    void setExplainText(std::string_view text);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateOut();

    Ref<FwTextUIBase> explainText;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The picture of the chosen item.
class ArcadeMainMenuPictureUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    // Stay is a clip of its own here, started when the in clip has finished, where the explanation
    // simply rests in its last pose.
    enum class AnimId { In, Stay, Out };

    void startIn(UIDef::ArcadeMenuType type);
    void changePicture(UIDef::ArcadeMenuType type);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn();

    Ref<Image> _picImage;
    std::vector<Ref<Sprite>> _picSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// How long until the next free spin of the wheel.
class ArcadeMainMenuInfoTimerUI final : public FwAnimUIBase {
public:
    // With just two states, isStay() and isEnd() are exact opposites.
    enum class State { Stay, End };
    enum class TextType { TimerTitle, Time, Count };

    // Has no effect while the countdown is already showing; call startOut first to give it another
    // target.
    void startIn(std::string_view title, DateTime target, float coolTimeMinutes);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateStay();
    void setText(TextType type, std::string_view text);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    // Set up anew by each startIn that takes effect, and updated only in the Stay state.
    AppDateTimer _dateTimer;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The medals held.
class ArcadeMainMenuInfoMedalUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };
    enum class TextType { MedalTitle, MedalCount, Count };

    // The count is turned into text at the call and not followed afterwards.
    void startIn(std::string_view title, int medalCount);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// What a machine's development would bring, for a popup to show.
struct ArcadeMainMenuPMCSetupParam final : PMCSetupParam {
    // Each constructor fills either the sprite or the sprite's name and leaves the other at its
    // default.
    Ref<Sprite> developSprite;
    std::string developSpriteName;
    std::string developTitle;
    int32_t nextMedalCount = 0;

    // The parameter has the same name as the member. In the initializer list the outer name is the
    // member and the one in brackets is the parameter, so the value does arrive.
    ArcadeMainMenuPMCSetupParam(Ref<Sprite> sprite, std::string title, int nextMedalCount)
        : developSprite(std::move(sprite)), developTitle(std::move(title)), nextMedalCount(nextMedalCount) {}
    ArcadeMainMenuPMCSetupParam(std::string spriteName, std::string title, int nextMedalCount)
        : developSpriteName(std::move(spriteName)), developTitle(std::move(title)), nextMedalCount(nextMedalCount) {}

    Ref<Sprite> getDevelopSprite() const { return developSprite; }
    // The stored name is bare and the prefix chooses the picture: "Rod0" gives "Update_Rod0" here
    // and "Text_Rod0" for the title's sprite.
    std::string getDevelopSpriteName() const { return "Update_" + developSpriteName; }
    std::string getDevelopTitleSpriteName() const { return "Text_" + developSpriteName; }
    const std::string& getDevelopTitle() const { return developTitle; }
    int getNextMedalCount() const { return nextMedalCount; }
    std::string getNextMedalCountString() const { return std::to_string(nextMedalCount); }
    static ArcadeMainMenuPMCSetupParam createDummy();
};

/// The block that a popup borrows to show a machine's development.
class ArcadeMainMenuPMCUI final : public PopupMsgContentUIBase {
public:
    // The order of the text slots in the layout: the title, the caption for the next step, then
    // the medals it needs.
    enum class TextType { DevelopTitle, Next, NextMedalCount, Count };

    // Accepts the base parameter type but fills the block only for an ArcadeMainMenuPMCSetupParam.
    void setup(const PMCSetupParam& param, Ref<SceneObject> defaultParent) override;
    void startIn() override { PopupMsgContentUIBase::startIn(); }
    void startOut() override { PopupMsgContentUIBase::startOut(); }
    void end() override { PopupMsgContentUIBase::end(); }

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;

    Ref<Image> _thumbnailImage;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    // The sprites by name; without it or the image, the thumbnail is left as the layout has it.
    Ref<FwSpriteReference> _developThumbnailSpriteRef;
};

/// A sub-menu that shows nothing and has always ended.
class ArcadeMainMenuContentUIBase : public FwAnimUIBase {
public:
    virtual void startIn() {}
    virtual void startOut() {}
    // True by default, so an owner that waits for the end goes straight on. A sub-menu with a real
    // screen has to override this along with startIn and startOut.
    virtual bool isEnd() const { return true; }
};

/// Stands for a sub-menu whose screen is not in this build: it says so for a moment and hands back. Its layout names
/// the words.
class ArcadeMainMenuNoticeContentUI final : public ArcadeMainMenuContentUIBase {
public:
    // Counts the resting time alone; the in and out clips come on top of it.
    static constexpr float STAY_TIME = 1.6f;
    enum class AnimId { In, Out };

    void startIn() override;
    void startOut() override;
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    // Private, since the owner needs to know no more than isEnd().
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateStay();

    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _stayWaiter;
};

}  // namespace tide
