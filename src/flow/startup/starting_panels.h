#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_shown_panel_ui.h"

// The panels of the start-up screen: its backdrop and the caution, and the logo and auto-save notice of the same
// family. Each is hidden once it has loaded, until its owner calls startIn.
namespace tide {

class AutoSavingIconUI;
class FwRichTextUI;
class Image;
class Sprite;

/// The backdrop of the whole start-up screen. It comes and goes at once.
class StartingBGUI final : public FwShownPanelUI {};

/// The caution that follows the choice of language: what the game is and how it keeps the player's data. It writes
/// its words in the language that is current when it has loaded.
class StartingPurchaseCautionUI final : public FwAnimUIBase {
public:
    enum class TextType { CautionContent, Count };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The makers' logos, one after the other.
class StartingLogoUI final : public FwShownPanelUI {
public:
    /// Shows the first logo.
    void startIn();
    void changeLogo(int logoType);

    void describe(Fields& fields) override;

private:
    Ref<Image> _logoImage;
    std::array<Ref<Sprite>, 2> _logoSprites;
};

/// Tells the player that the game saves by itself, with the turning icon.
class StartingAutoSaveUI final : public FwShownPanelUI {
public:
    enum class TextType { AutoSave, Count };

    /// Shows the notice with its icon turning.
    void startIn();

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;

    std::array<Ref<SceneObject>, 1> _prefabObjects;
    std::array<Ref<SceneObject>, 1> _posObjects;
    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    Ref<AutoSavingIconUI> _iconUI;
};

}  // namespace tide
