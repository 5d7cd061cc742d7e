/*
 * Declares the two rod panels of a player's seat. The first is plain display: setSelectRod fills
 * it and it keeps no state of its own beyond a player index. The second is driven from outside:
 * its owner sets a callback, gives it a rod and a cost, and calls the start methods, while
 * processUpdate runs its state controller.
 */
#pragma once

#include <array>

#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_button.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ArcadeNumberScoreUI;
class FwTextUIBase;
class Image;
class Sprite;

/// The name of a rod as the seat shows it; the monster rod's is never shown.
std::string rodNameText(AppDef::RodType rodType);

/// The rod that the player has picked, with its float and its name, while the seat waits for the cast.
class MobileRodConfirmSelectUI final : public AppAnimUIBase {
public:
    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void setSelectRod(AppDef::RodType rodType);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> _rodIconImage;
    Ref<FwTextUIBase> _rodNameText;
    Ref<Image> _rodUkiImage;
    // Six slots, indexed by the rod type's number; a type beyond them shows no sprite.
    std::array<Ref<Sprite>, 6> _rodIconSprites;
    std::array<Ref<Sprite>, 6> _rodUkiSprites;
    int _selfPlayerIndex = -1;
};

/// A rod with its cost and a cancel label, which reports a click. Always in its large form.
class MobileRodCancelButtonUI final : public AppAnimUIBase {
public:
    using IconClickedCallback = Callback<void(AppDef::RodType, int)>;
    // Tint of the rod's name when toned down; the cost numbers have a darker one of their own in
    // the source file.
    static constexpr Color ToneDownColor{0.7f, 0.7f, 0.7f, 1};
    // Scales for the button; changeRod uses entry 1, so the button stands at 1.0.
    static constexpr std::array ButtonEventSize{0.45f, 1.0f};

    void setPlayerIndex(int playerIndex) { _selfPlayerIndex = playerIndex; }
    AppDef::RodType getRodType() const { return _rodType; }
    void changeRod(AppDef::RodType rodType, int cost, bool isLarge);
    void changeRod(AppDef::RodType rodType, bool isLarge);
    // Runs the whole changeRod for the current rod, so it also resets the scale and applies the
    // tone again.
    void changeRodIconSize(bool isLarge) { changeRod(_rodType, isLarge); }
    void setCost(int cost);
    void changeTone(bool isToneUp);
    void setIconTouchedCallback(IconClickedCallback callback);
    void setButtonEnable(bool isEnable);
    void setRodCancellImage(bool isEnable);
    // Shows the panel, but with neither button nor cancel label.
    void setCancelButtonOff();

    void startWaitAnimation();
    void startSelect();
    void startStayAnimation();
    void startConfirmAnimation();
    void startEndAnimation();

    void describe(Fields& fields) override;

private:
    enum class State { Wait, Select, Confirm, Stay, End };
    // Not in the order of State: Stay is 2 here and 3 there, Confirm is 3 here and 2 there. A cast
    // from one to the other would play the wrong clip.
    enum class AnimId { Wait, Select, Stay, Confirm };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t buttonId);
    void enter(State state, AnimId clip);

    FwStateSimpleController<State> _stateCtrl{State::Wait};
    Ref<Image> _rodIconImage;
    Ref<Image> _rodNameImage;
    std::array<Ref<Sprite>, 6> _rodLargeIconSprites;
    std::array<Ref<Sprite>, 6> _rodLargeDisableIconSprites;
    Ref<Image> _rodIconFlameImage;
    std::array<Ref<Sprite>, 6> _rodIconFlameSprites;
    std::array<Ref<Sprite>, 6> _rodNameSprites;
    Ref<SceneObject> _smallCostObject;
    Ref<SceneObject> _largeCostObject;
    Ref<ArcadeNumberScoreUI> _smallCostScoreUI;
    Ref<ArcadeNumberScoreUI> _largeCostScoreUI;
    Ref<FwUIButton> _buttonEvent;
    Ref<Image> _rodCancelImage;
    Ref<FwTextUIBase> _rodCancelText;
    int _selfPlayerIndex = -1;
    // Count stands for no rod yet, until the first changeRod.
    AppDef::RodType _rodType = AppDef::RodType::Count;
    // Kept apart from the rod, so a tone set earlier carries over to the next one.
    bool _isToneUp = true;
    IconClickedCallback _iconTouchedCallback;
};

}  // namespace tide
