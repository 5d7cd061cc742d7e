/*
 * Feeds input in through SDL itself, so that it reaches the program as SDL's own events do. The
 * pad is a virtual joystick, held by a device index and an opened handle: buttons go through the
 * handle, and the destructor gives back both. Keys need no pad, being events pushed straight onto
 * the queue.
 */
#include "engine/platform/desktop/virtual_pad.h"

#include <SDL.h>

#include <string>

namespace tide {
namespace {

// Face buttons pair by their place on the pad. A control that is not listed here is ignored by
// setButton.
constexpr std::pair<PadControl, SDL_GameControllerButton> Buttons[] = {
    {PadControl::South, SDL_CONTROLLER_BUTTON_A},
    {PadControl::East, SDL_CONTROLLER_BUTTON_B},
    {PadControl::West, SDL_CONTROLLER_BUTTON_X},
    {PadControl::North, SDL_CONTROLLER_BUTTON_Y},
    {PadControl::Select, SDL_CONTROLLER_BUTTON_BACK},
    {PadControl::Start, SDL_CONTROLLER_BUTTON_START},
    {PadControl::LeftStickPress, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {PadControl::RightStickPress, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {PadControl::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadControl::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadControl::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadControl::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadControl::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadControl::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

}  // namespace

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis of a standard pad, in SDL's order, so that SDL maps it as one.
    description.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    // One bit for each axis: with six axes, 1 << 6 less one sets bits 0 to 5.
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.name = "Tidecast virtual pad";
    // A negative index means that SDL refused the pad; no handle is opened then, and setButton
    // does nothing.
    _deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (isAttached())
        _joystick = SDL_JoystickOpen(_deviceIndex);
}

// The handle is closed before the device behind it is detached.
VirtualPad::~VirtualPad() {
    if (_joystick)
        SDL_JoystickClose(static_cast<SDL_Joystick*>(_joystick));
    if (isAttached())
        SDL_JoystickDetachVirtual(_deviceIndex);
}

// SDL applies the new state at its next joystick update, which polling for events also brings
// about.
void VirtualPad::setButton(PadControl control, bool isDown) {
    for (const auto& [pad, button] : Buttons) {
        if (pad == control && _joystick)
            SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(_joystick), button, isDown ? 1 : 0);
    }
}

// Pushing the event does not change the keyboard state that SDL keeps, so only code that reads
// events sees the key.
void VirtualPad::pressKey(std::string_view name, bool isDown, bool withAlt) {
    SDL_Event event{};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    // The copy adds the terminating zero that SDL needs and a string_view may lack.
    event.key.keysym.sym = SDL_GetKeyFromName(std::string(name).c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    event.key.keysym.mod = withAlt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
}

}  // namespace tide
