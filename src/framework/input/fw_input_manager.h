#pragma once

#include "framework/input/fw_pad_support.h"
#include "framework/input/fw_player_input.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class FwVibrationData;
class Text;

/// The back key, and the pads of up to four players.
class FwInputManager final : public FwScriptSingletonBase<FwInputManager> {
public:
    using Button = FwInputDef::Button;
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;
    using SingleButton = FwInputDef::SingleButton;
    using SingleStick = FwInputDef::SingleStick;
    using Stick = FwInputDef::Stick;

    static constexpr int MaxPlayerCount = 4;

    /// A player, named by index or by pad id. One that does not exist presses nothing.
    struct Player {
        Player(int playerIndex) : index(playerIndex) {}
        Player(PadId padId) : index(padId == PadId::Handheld ? 0 : toUnderlying(padId)) {}
        int index;
    };

    // The back key goes to one handler, and only the one before it is remembered.
    void setOnAndroidBackKeyPressedListener(Action listener);
    void setPreAndroidBackKey() { _onAndroidBackKeyPressed = _preAndroidBackKeyAction; }
    /// Gives the key back to the handler before `held`, but only while `held` still has it: a handler bound after it
    /// (a menu that a closing page opened again) keeps the key. Answers whether the key was given back.
    bool releaseBackKey(const Action& held);
    Action getBackKeyAction() const { return _onAndroidBackKeyPressed; }
    /// Asked first at each press; when it answers true, no handler is called. The game's tutorial uses this.
    void setBackKeyGuard(Callback<bool()> swallowsPress) { _backKeyGuard = std::move(swallowsPress); }

    // Buttons of any player.
    bool isAnyPushed(Button button) const;
    bool isAnyReleased(Button button) const;
    bool isAnyPressed(Button button) const;

    // Buttons and sticks of one player.
    const FwPlayerInput* getPlayerInput(Player player) const;
    Button getLatestButton(Player player) const { return input(player).getLatestButton(); }
    bool isPushed(Player player, Button button) const { return input(player).isPushed(button); }
    bool isReleased(Player player, Button button) const { return input(player).isReleased(button); }
    bool isPressed(Player player, Button button) const { return input(player).isPressed(button); }
    float getStickLX(Player player) const { return input(player).getStick(Stick::LX); }
    float getStickLY(Player player) const { return input(player).getStick(Stick::LY); }
    float getStickRX(Player player) const { return input(player).getStick(Stick::RX); }
    float getStickRY(Player player) const { return input(player).getStick(Stick::RY); }

    // The same, for half a pad held on its own.
    bool isPushed(Player player, SingleButton button, bool isHorizontal) const {
        return input(player).isPushed(button, isHorizontal);
    }
    bool isReleased(Player player, SingleButton button, bool isHorizontal) const {
        return input(player).isReleased(button, isHorizontal);
    }
    bool isPressed(Player player, SingleButton button, bool isHorizontal) const {
        return input(player).isPressed(button, isHorizontal);
    }
    float getSingleStickX(Player player, bool isHorizontal) const {
        return input(player).getStick(SingleStick::X, isHorizontal);
    }
    float getSingleStickY(Player player, bool isHorizontal) const {
        return input(player).getStick(SingleStick::Y, isHorizontal);
    }

    // Pad styles.
    PadStyle getPadStyle(Player player) const { return input(player).getPadStyle(); }
    bool isValidPadStyle(Player player) const { return input(player).isValidPadStyle(); }
    bool isHandheld() const { return getPadStyle(0) == PadStyle::Handheld; }
    PadStyle getFirstPadStyle() const;
    /// For a platform that tells how a pad is held; a player that does not exist is passed over.
    void setPadStyle(Player player, PadStyle style);
    /// Whether the pad of every set has one of that set's styles.
    bool checkPadStyle(std::span<const FwPadStyleSet> sets) const;
    void addOnChangedPadStyle(FwPlayerInput::StyleCallback handler) { _onChangedPadStyle.add(std::move(handler)); }
    void removeOnChangedPadStyle(const FwPlayerInput::StyleCallback& handler) { _onChangedPadStyle.remove(handler); }

    // A phone manages no pads, and has no pad sensors, pad motors, keyboard or mouse: these answers are fixed.
    bool isPadConnected(Player) const { return true; }
    bool isPadLeftConnected(Player) const { return true; }
    bool isPadRightConnected(Player) const { return true; }
    bool showControllerSupport(const FwControllerSupportArg&) { return true; }
    void setSupportedStyleSet(PadStyle) {}
    void setSupportedIdType(std::span<const PadId>) {}
    void setHoldType(FwInputDef::PadHoldType) {}
    void setAssignmentModeSingle(Player) {}
    void mergeSingleAsDual(Player, Player) {}
    void disconnect(Player) {}
    std::optional<Quat> getAxisSensor(Player) const { return std::nullopt; }
    void resetAxisSensor(Player) {}
    void updateMiddleSixAxisSensor() {}
    void destroyMiddleSixAxis() {}
    bool isLoadFinishVibration() const { return true; }
    bool isPlayingVibration(Player) const { return false; }
    void setVibrationEnable(bool) {}
    void playVibration(Player, const FwVibrationData&) {}
    void stopVibration(Player) {}
    void stopVibrationAllPad() {}
    void clearVibrationData() {}
    bool getKeyDown(Key) const { return false; }
    bool getKey(Key) const { return false; }
    bool getKeyUp(Key) const { return false; }
    bool getMouseButtonDown(int) const { return false; }
    bool getMouseButton(int) const { return false; }
    bool getMouseButtonUp(int) const { return false; }
    Vec2 getMousePosition() const { return {0, 0}; }
    Vec2 getMouseScroll() const { return {0, 0}; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    void callbackChangedPadStyle(int playerIndex, PadId padId, PadStyle previous, PadStyle current);
    void showPads();
    const FwPlayerInput& input(Player player) const;

    Ref<Text> _textUI;  ///< Optional: shows what the pads are doing.
    std::array<FwPlayerInput, MaxPlayerCount> _playerInputs;
    FwPlayerInput _nobody;
    Event<int, PadId, PadStyle, PadStyle> _onChangedPadStyle;
    Action _onAndroidBackKeyPressed;
    Action _preAndroidBackKeyAction;
    Callback<bool()> _backKeyGuard;
};

}  // namespace tide
