#pragma once

#include <array>
#include <memory>

#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/select_stage/select_stage_rules.h"

namespace tide {

class ButtonUI;
class ButtonUIForScrollRect;
class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class RectTransform;
class Sprite;
class TextMaterial;

/// One panel of the carousel: the stage's name and level on a plaque, a corner icon (locked, on sale, updated) and a
/// speech bubble for an event's rewards or the stamps that the treasure stage still wants. It grows as it nears the
/// centre; the centre panel has a plaque of its own.
class HomeSelectStagePanelUI final : public FwAnimUIBase {
public:
    static constexpr int _stageCount = carousel::StageCount;
    static constexpr int _stageLevelMax = 5;

    TIDE_MEMBER_ENUM(PanelType, int32_t, Normal, Select);
    enum class TextType { Name, Level, TextWindow, Count };
    enum class PanelState { Active, Inactive, Count };
    enum class IconType { Lock, Shop, Updated, Count };
    enum class TextMaterialType { Active, Inactive, Select, Count };
    enum class IconAnimId { Unlock, Loop };
    enum class TextWindowAnimId { In, Out, Loop };
    enum class State { In, Stay, Out, End };
    using Mode = carousel::Mode;

    /// Shows a stage.
    void init(std::shared_ptr<StageInfo> info);
    const std::shared_ptr<StageInfo>& getInfo() const { return _info; }
    ArcadeStageId getArcadeStage() const;

    void startIn();
    void startOut();
    bool isStay() const;
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void setMode(Mode mode) { _mode = mode; }
    void setModeNormal() { _mode = Mode::Normal; }
    void setModeUnlockNewStage() { _mode = Mode::UnlockNewStage; }
    void setModeUnlockTreasure() { _mode = Mode::UnlockTreasure; }
    Mode getMode() const { return _mode; }

    // The unlock presentation.
    void playAnimIcon();
    void playAnimPanel();
    bool isPlayAnimIcon() const;
    bool isPlayAnimPanel() const;
    void dispUpdateIcon();
    void setTextWindowPlayAnim();

    // Its place and size, by its height in the carousel.
    void updatePanel();
    void setDefaultPos(int panelIndex);
    static carousel::PanelSizeParam getPanelSizeParam(float y) { return carousel::panelSizeAt(y); }

    // Its words; a missing text is skipped.
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool isActive);
    void setEventWindow(const StageInfo& info);
    bool isTextUIReady() const;

    bool isActiveLook() const { return _bActive; }
    bool hasTextWindow() const { return _isTextWindow; }
    /// Whether the corner shows the padlock: the stage cannot be played from here.
    bool isLockShown() const { return _isLockShown; }
    /// While the treasure stage waits for its play, a stage the player has opened, and can play as ever, says in its
    /// bubble from the start that the treasure stage is open, unless an event's rewards already speak there.
    bool saysTreasureWaits() const { return _isTreasureWaits; }
    /// Pops that bubble again, as a tap on the plaque does.
    void sayTreasureWaits();
    PanelType getPanelType() const { return _panelType; }

    /// The panel's touch; raises OnClickEvent.
    void OnClick();
    Event<> OnClickEvent;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void setLook(bool isActive);
    void showIcon(IconType type, bool isLoop);
    void hideIcon();
    void onPanelClick();
    void onTextWindowClick();
    void setTextMaterial(TextMaterialType type);

    PanelType _panelType = PanelType::Normal;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<ButtonUIForScrollRect> _button;
    Ref<SceneObject> _iconRoot;
    Ref<Image> _iconImage;
    Ref<Image> _bgImage;
    std::array<Ref<Sprite>, toIndex(PanelState::Count)> _spritesNormal;
    std::array<Ref<Sprite>, toIndex(PanelState::Count)> _spritesSelect;
    std::array<Ref<Sprite>, toIndex(IconType::Count)> _spritesIcon;
    std::array<Ref<TextMaterial>, toIndex(TextMaterialType::Count)> _materialsStageName;
    Ref<FwPlayableAnimator> _animIcon;
    Ref<FwPlayableAnimator> _animPanel;
    Ref<FwPlayableAnimator> _animIconLoop;
    Ref<FwPlayableAnimator> _animTextWindow;
    Ref<ButtonUI> _buttonTextWindow;

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::shared_ptr<StageInfo> _info;
    Ref<RectTransform> _contentRect;
    Ref<RectTransform> _rect;
    Ref<RectTransform> _iamgeRect;
    bool _bActive = false;
    Mode _mode = Mode::Normal;
    bool _isTextWindow = false;
    bool _isTreasureWaits = false;  ///< The bubble says that the treasure stage is open and waits.
    bool _isLockShown = false;
    bool _isInAnimTextWindow = false;
};

}  // namespace tide
