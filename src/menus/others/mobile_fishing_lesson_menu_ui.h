#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/ids/help_id.h"
#include "data/text/labels/text_game_mobile.h"
#include "menus/others/mobile_menu_panel_ui.h"

namespace tide {

class ButtonUIForScrollRect;

/// The fishing lessons: one button for each lesson of the help pages, in the order below. A lesson the player has not
/// met yet shows no name and refuses the press, and a note under the list says that it opens once its tip has come up
/// in play; one that was met shows its pages again.
class MobileFishingLessonMenuUI final : public MobileMenuPanelUI {
public:
    enum class ButtonId { Close, Back, Count };
    /// Where the lessons were opened from; the launcher reads it.
    enum class BackType { Help, Fishing };
    struct MenuItem {
        HelpId _helpId = HelpId::Invalid;
        TextGameMobile _nameLabel{};
    };

    /// The lessons in the order of the menu.
    static std::span<const MenuItem> menuItems();
    /// The name of a lesson's button; empty for a page that is no lesson.
    static std::string getMenuItemName(HelpId id);
    /// Its place in the menu, or -1.
    static int getMenuItemIndex(HelpId id);

    ButtonId getPressButton() const { return static_cast<ButtonId>(getPressButtonIndex()); }
    void startIn(Action onClosed) override;
    /// Shows a lesson's pages, if the player has met it.
    void OnClick(HelpId id);
    bool forceResumePause() override;

    void describe(Fields& fields) override;

private:
    int buttonCount() const override { return static_cast<int>(ButtonId::Count); }
    void writeTexts() override;
    void onClick(int id) override;
    void processOnDestroy() override;
    void makeLessonButtons();
    /// A lesson's button was tapped; drags of the list are no taps.
    void callbackMenuButtonClick(HelpId id);
    void onBackKey();

    Ref<ButtonUIForScrollRect> _buttonCopy;
    /// Under the list: how a lesson not met yet opens. Shown only while there is one.
    Ref<SceneObject> _lockedNote;
    std::vector<Ref<ButtonUI>> _menuButtons;
};

}  // namespace tide
