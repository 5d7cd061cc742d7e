/*
 * Answers questions about pads from live input and from shared records. Calls that take just a pad
 * read FwInputManager through inputOf(), while those that take a player use the records, either
 * directly or to pick a live pad. Until create() has sized the records, setters do nothing and
 * getters see defaults. A recorded button edge is the difference between two snapshots, so
 * setBtPressBufIn() has to run once per update before edges are read.
 */
#include "play/pad/pad_player_manager.h"

#include "engine/core/global.h"
#include "framework/input/fw_input_manager.h"
#include "play/pad/controller_support.h"

namespace tide {

namespace {
using FwInputDef::PadId;
using FwInputDef::PadStyle;
using Buttons = FwInputDef::Button;

struct PlayerRecord {
    PadId padId = PadId::No1;
    PadStyle padStyle = PadStyle::None;
    uint64_t held = 0;
    uint64_t heldBefore = 0;
};

struct Records {
    std::vector<PlayerRecord> players;
    int localPlayer = -1;
};

// Null for a player outside the records, which is everyone before create(). It points into the
// vector, so it must not be kept across a resize.
PlayerRecord* findRecord(int player) {
    auto& players = global<Records>().players;
    return player >= 0 && player < std::ssize(players) ? &players[size_t(player)] : nullptr;
}

PlayerRecord recordOf(int player) {
    const PlayerRecord* record = findRecord(player);
    return record ? *record : PlayerRecord();
}

const FwPlayerInput& inputOf(PadId pad) {
    // Static, because a reference to it is returned when there is no manager or no input for the
    // pad.
    static const FwPlayerInput nobody;
    const auto manager = FwInputManager::Instance();
    const FwPlayerInput* input = manager ? manager->getPlayerInput(pad) : nullptr;
    return input ? *input : nobody;
}

PadId padOf(int player) {
    if (player < 0 || player >= PadPlayerManager::BUTTONPLAYERMAX)
        return PadId::Invalid;
    // The recorded style decides, so players 0 to 3 read No1 unless they are recorded as Handheld.
    return recordOf(player).padStyle == PadStyle::Handheld ? PadId::Handheld : PadId::No1;
}
}  // namespace

PadStyle PadPlayerManager::getPadStyle(PadId pad) {
    return inputOf(pad).getPadStyle();
}

bool PadPlayerManager::isButtonPress(PadId pad, Button buttons) {
    return inputOf(pad).isPressed(buttons);
}

bool PadPlayerManager::isButtonTorigger(PadId pad, Button buttons) {
    return inputOf(pad).isPushed(buttons);
}

bool PadPlayerManager::isButtonRelease(PadId pad, Button buttons) {
    return inputOf(pad).isReleased(buttons);
}

Vec2 PadPlayerManager::getAnalogStickL(PadId pad) {
    return {inputOf(pad).getStick(FwInputDef::Stick::LX), inputOf(pad).getStick(FwInputDef::Stick::LY)};
}

Vec2 PadPlayerManager::getAnalogStickR(PadId pad) {
    return {inputOf(pad).getStick(FwInputDef::Stick::RX), inputOf(pad).getStick(FwInputDef::Stick::RY)};
}

Vec2 PadPlayerManager::getJoyLRAnalogStick(PadId pad) {
    const FwPlayerInput& input = inputOf(pad);
    return {input.getStick(FwInputDef::SingleStick::X, false), input.getStick(FwInputDef::SingleStick::Y, false)};
}

Buttons PadPlayerManager::getCurrentFrameButton(int player) {
    return inputOf(padOf(player)).getLatestButton();
}

Vec2 PadPlayerManager::getCurrentJoyLRAnalogStick(int player) {
    return inputOf(padOf(player)).isValidPadStyle() ? getJoyLRAnalogStick(padOf(player)) : Vec2(0);
}

bool PadPlayerManager::isHandheldCurrentStyle(int player) {
    // A first style of JoyDual is enough only while No1 itself reports something else. The local
    // player is -1 until set, so no player from 0 up matches before that.
    const PadStyle first = ControllerSupportManager::getFirstCtrlPadStyle();
    return player == getLocalMachinePlayerNumber() && (first == PadStyle::Handheld || first == PadStyle::JoyDual) &&
           getPadStyle(PadId::No1) != PadStyle::JoyDual;
}

void PadPlayerManager::create() {
    // A second call keeps the records, as the size is already right.
    global<Records>().players.resize(BUTTONPLAYERMAX);
}

bool PadPlayerManager::isValidInstance() {
    return !global<Records>().players.empty();
}

void PadPlayerManager::setLocalMachinePlayerNumber(int player) {
    if (isValidInstance())
        global<Records>().localPlayer = player;
}

int PadPlayerManager::getLocalMachinePlayerNumber() {
    return global<Records>().localPlayer;
}

void PadPlayerManager::clearCtrlPadId() {
    for (PlayerRecord& record : global<Records>().players) {
        // Differs from a fresh record, whose padId is No1; the button snapshots are left alone.
        record.padId = PadId::Invalid;
        record.padStyle = PadStyle::None;
    }
}

void PadPlayerManager::setCtrlPadId(int player, PadId pad) {
    if (PlayerRecord* record = findRecord(player))
        record->padId = pad;
}

void PadPlayerManager::setCtrlPadStyle(int player, PadStyle style) {
    if (PlayerRecord* record = findRecord(player))
        record->padStyle = style;
}

PadStyle PadPlayerManager::getCtrlPadStyleRaw(int player) {
    return recordOf(player).padStyle;
}

PadStyle PadPlayerManager::getCtrlPadStyle(int player) {
    const PadStyle style = getCtrlPadStyleRaw(player);
    return style == PadStyle::Handheld ? PadStyle::JoyDual : style;
}

void PadPlayerManager::setBtPressBufIn(int player, Button held) {
    // Each call shifts the snapshots by one, so a second call with the same buttons wipes out the
    // edges.
    if (PlayerRecord* record = findRecord(player))
        record->heldBefore = std::exchange(record->held, toUnderlying(held));
}

void PadPlayerManager::clearBufAll() {
    // Both snapshots go, since clearing held alone would show the earlier buttons as released.
    // Buttons still held count as triggered at the next setBtPressBufIn().
    for (PlayerRecord& record : global<Records>().players)
        record.held = record.heldBefore = 0;
}

Buttons PadPlayerManager::getCtrlPadBtPressPlayer(int player) {
    return Button(recordOf(player).held);
}

Buttons PadPlayerManager::getCtrlPadBtTriggerPlayer(int player) {
    // With held 0b0110 and heldBefore 0b0011 this gives 0b0100, and the release gives 0b0001.
    return Button(recordOf(player).held & ~recordOf(player).heldBefore);
}

Buttons PadPlayerManager::getCtrlPadBtReleasePlayer(int player) {
    return Button(recordOf(player).heldBefore & ~recordOf(player).held);
}

}  // namespace tide
