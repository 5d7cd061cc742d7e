/*
 * Opens the game's window and turns SDL's events into the engine's own. takeEvents() drains SDL's
 * queue through translate(), which passes input on to a helper for its kind, and then hands over
 * the collected list. Pointers and pads are known to the game by their slot in _pointers and
 * _pads, which they keep until they are lifted or unplugged. Places are given in pixels of the
 * drawable with y up, while SDL counts from the top.
 */
#include "engine/platform/desktop/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/program_folder.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/bitmap.h"

namespace tide {
namespace {

constexpr int MinWidth = 480;
constexpr int MinHeight = 270;
// The mouse shares the slots of the fingers, so its id has to differ from theirs.
constexpr int64_t MousePointer = INT64_MIN;
// A part of the full deflection, used for the triggers as well as the sticks.
constexpr float StickDeadZone = 0.15f;
constexpr Uint16 RumbleStrength = 0x8000;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

constexpr std::pair<int, PadControl> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::South},
    {SDL_CONTROLLER_BUTTON_B, PadControl::East},
    {SDL_CONTROLLER_BUTTON_X, PadControl::West},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::North},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Select},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::Down},
};

// The keyboard is the first pad while no pad is plugged in: arrows, and a key for each button (README.md).
constexpr std::pair<SDL_Keycode, PadControl> PadKeys[] = {
    {SDLK_UP, PadControl::Up},           {SDLK_DOWN, PadControl::Down},    {SDLK_LEFT, PadControl::Left},
    {SDLK_RIGHT, PadControl::Right},     {SDLK_z, PadControl::South},       // A
    {SDLK_x, PadControl::East},                                             // B
    {SDLK_c, PadControl::West},                                             // X
    {SDLK_v, PadControl::North},                                            // Y
    {SDLK_a, PadControl::LeftShoulder},                                     // L
    {SDLK_s, PadControl::RightShoulder},                                    // R
    {SDLK_q, PadControl::LeftTrigger},                                      // ZL
    {SDLK_w, PadControl::RightTrigger},                                     // ZR
    {SDLK_EQUALS, PadControl::Start},                                       // Plus, the key of +
    {SDLK_KP_PLUS, PadControl::Start},   {SDLK_MINUS, PadControl::Select},  // Minus
    {SDLK_KP_MINUS, PadControl::Select},
};

// The triggers are analogue and so arrive as axes; they have no entry among the buttons.
constexpr std::pair<int, PadControl> PadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadControl::LeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadControl::LeftStickY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadControl::RightStickX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadControl::RightStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadControl::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadControl::RightTrigger},
};

// Gives nothing for a key that the table lacks, which is how callers pass over input that the game
// does not use.
template <class From, class To, size_t Size>
std::optional<To> lookUp(const std::pair<From, To> (&table)[Size], int key) {
    const auto* entry = std::ranges::find(table, key, &std::pair<From, To>::first);
    return entry == std::end(table) ? std::nullopt : std::optional(entry->second);
}

// The slots hold optionals, so looking for an id finds its holder, and looking for nullopt finds
// the first free slot.
template <class Slots>
std::optional<int> slotOf(const Slots& slots, const typename Slots::value_type& wanted) {
    const auto slot = std::ranges::find(slots, wanted);
    return slot == slots.end() ? std::nullopt : std::optional(static_cast<int>(slot - slots.begin()));
}

float axisValue(PadControl control, Sint16 raw) {
    // The raw value runs from -32768 to 32767, so the lowest would come out just below -1 without
    // the limit.
    const float value = std::max(-1.0f, static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX);
    // A raw 4915 gives just under 0.15 and counts as rest; 4916 passes at its own value, not
    // stretched to start from 0.
    if (std::abs(value) < StickDeadZone)
        return 0;
    // SDL counts a stick pushed down as positive; here up is positive.
    return control == PadControl::LeftStickY || control == PadControl::RightStickY ? -value : value;
}

}  // namespace

DesktopWindow::DesktopWindow(int width, int height, StoredSettings* remembered)
    : _graphics(SdlGraphics::Surface::Display, width, height), _remembered(remembered) {
    // The destructor makes the same test, so the controller subsystem is quit only where it was
    // started.
    if (!_graphics.isOpen())
        return;
    // Otherwise SDL would repeat each touch as a mouse event, and one finger would hold two slots.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_SetWindowMinimumSize(_graphics.window(), MinWidth, MinHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on, and isKeyboardPad() would then refuse the keyboard as a
    // pad.
    SDL_StopTextInput();
    setIcon();
    // Comes before measure(), so that the first size is that of the full screen.
    if (_remembered && _remembered->get(FullScreenSetting) == "true")
        SDL_SetWindowFullscreen(_graphics.window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    measure();
}

DesktopWindow::~DesktopWindow() {
    if (_graphics.isOpen())
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float DesktopWindow::dpi() const {
    // Stays 0 when SDL cannot tell.
    float diagonal = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_graphics.window()), &diagonal, nullptr, nullptr);
    return diagonal;
}

Rect DesktopWindow::safeArea() const {
    return {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

std::vector<WindowEvent> DesktopWindow::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event);
    // Done after the queue is drained, so that the frame which handles a resize already has the
    // new size.
    measure();
    return std::exchange(_events, {});
}

void DesktopWindow::setTextInput(bool enabled) {
    if (enabled) {
        // Keys held at this moment would otherwise go on steering while a name is typed.
        releaseKeyboardPad();
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(_graphics.window());
}

bool DesktopWindow::canRumble() const {
    return std::ranges::any_of(
        _pads, [](auto pad) { return pad && SDL_GameControllerHasRumble(SDL_GameControllerFromInstanceID(*pad)); });
}

void DesktopWindow::rumble(int milliseconds) {
    for (const auto pad : _pads) {
        // A negative length would become a huge one in the unsigned cast.
        if (pad && milliseconds > 0) {
            SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(*pad), RumbleStrength, RumbleStrength,
                                     static_cast<Uint32>(milliseconds));
        }
    }
}

void DesktopWindow::setIcon() {
    std::ifstream file(contentFolder() / "assets/art/app_icon.png", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A missing file leaves no bytes to decode, and the window then keeps its default icon.
    std::optional<Bitmap> icon = Bitmap::decode(bytes);
    if (!icon)
        return;
    // The surface borrows the pixels, so the bitmap has to outlive it. A row takes four bytes a
    // pixel: 256 for a width of 64.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(_graphics.window(), surface);
    // SDL has made its own copy for the window by now.
    SDL_FreeSurface(surface);
    _hasIcon = true;
}

bool DesktopWindow::isFullScreen() const {
    // The flag consists of several bits, one of them shared with true full screen, so the whole
    // mask is compared.
    return (SDL_GetWindowFlags(_graphics.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::setFullScreen(bool isFullScreen) {
    // The desktop's own size, with no change of display mode: the picture is fitted to it as to any other size.
    if (SDL_SetWindowFullscreen(_graphics.window(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return;
    // Reached only when the switch has worked, so a refused one is not remembered. The flush keeps
    // the choice even if the game ends abruptly.
    if (_remembered) {
        _remembered->set(FullScreenSetting, isFullScreen ? "true" : "false");
        _remembered->flush();
    }
    measure();
}

void DesktopWindow::measure() {
    SDL_GL_GetDrawableSize(_graphics.window(), &_width, &_height);
    // At least 1 each way, so that code dividing by the size never meets a zero.
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
}

// On a dense display the drawable has more pixels than the window has units. With a window 1280
// wide and a drawable of 2560x1440 the scale is 2, and (100, 50) becomes (200, 1340).
Vec2 DesktopWindow::toPixels(int windowX, int windowY) const {
    int windowWidth = 1;
    SDL_GetWindowSize(_graphics.window(), &windowWidth, nullptr);
    const float scale = static_cast<float>(_width) / static_cast<float>(std::max(windowWidth, 1));
    return {static_cast<float>(windowX) * scale, static_cast<float>(_height) - static_cast<float>(windowY) * scale};
}

void DesktopWindow::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _events.emplace_back(LifeCycleEvent::Quit); break;
        case SDL_WINDOWEVENT:
            // Several of these can come for one return to the window; Application::handle()
            // ignores a state that it is already in. Losing the focus raises nothing.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                _events.emplace_back(LifeCycleEvent::Background);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                     event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                     event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                _events.emplace_back(LifeCycleEvent::Foreground);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: translateMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(event); break;
        case SDL_TEXTINPUT: _events.emplace_back(TextEntry{event.text.text}); break;
        // For an added pad this number is a device index, for a removed one an instance id.
        case SDL_CONTROLLERDEVICEADDED: connectPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: disconnectPad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: translatePad(event); break;
        default: break;
    }
}

void DesktopWindow::translateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        _events.emplace_back(WheelTurn{event.wheel.preciseY, toPixels(event.wheel.mouseX, event.wheel.mouseY)});
    } else if (event.type == SDL_MOUSEMOTION) {
        // Motion comes with no button held too; addTouch() drops it, as the mouse has a slot only
        // between press and release.
        addTouch(Touch::Phase::Move, MousePointer, toPixels(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::Down : Touch::Phase::Up;
        addTouch(phase, MousePointer, toPixels(event.button.x, event.button.y));
    }
}

void DesktopWindow::translateFinger(const SDL_Event& event) {
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    Touch::Phase phase = Touch::Phase::Move;
    if (event.type != SDL_FINGERMOTION)
        phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Down : Touch::Phase::Up;
    // SDL gives fingers as parts of the window from its top left: (0.25, 0.25) at 1280x720 becomes
    // (320, 540).
    addTouch(phase, event.tfinger.fingerId,
             {event.tfinger.x * static_cast<float>(_width), (1 - event.tfinger.y) * static_cast<float>(_height)});
}

void DesktopWindow::translateKey(const SDL_Event& event) {
    const SDL_Keycode sym = event.key.keysym.sym;
    const bool isEnter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    if (sym == SDLK_F11 || (isEnter && (event.key.keysym.mod & KMOD_ALT))) {
        // The window's own keys: the game never hears them.
        if (event.type == SDL_KEYDOWN && !event.key.repeat)
            setFullScreen(!isFullScreen());
        // Releases and repeats end here too, so holding the key switches just once.
        return;
    }
    // One press can raise two events: the left arrow is both a pad control and a key.
    translateKeyboardPad(event);
    if (event.type != SDL_KEYDOWN)
        return;
    const std::optional<Key> key = lookUp(Keys, event.key.keysym.sym);
    // A held back key would close one window after another.
    if (key && !(event.key.repeat && key == Key::Escape))
        _events.emplace_back(KeyPress{*key});
}

bool DesktopWindow::isKeyboardPad() const {
    // Letters typed into a name belong to the name.
    return !SDL_IsTextInputActive() && std::ranges::none_of(_pads, [](auto pad) { return pad.has_value(); });
}

void DesktopWindow::translateKeyboardPad(const SDL_Event& event) {
    const std::optional<PadControl> control = lookUp(PadKeys, event.key.keysym.sym);
    if (!control || event.key.repeat)
        return;
    const auto bit = static_cast<size_t>(*control);
    const bool isDown = event.type == SDL_KEYDOWN;
    // Passes real changes only, so a second key for the same control adds nothing while the first
    // is down. A release gets through even if the keyboard has stopped being the pad, so that no
    // control stays stuck.
    if (isDown == _keyboardPadHeld.test(bit) || (isDown && !isKeyboardPad()))
        return;
    _keyboardPadHeld.set(bit, isDown);
    _events.emplace_back(PadChange{KeyboardPad, *control, isDown ? 1.0f : 0.0f});
}

// Reports each held control as let go. With the bits cleared, the later release of the real key
// changes nothing and is dropped.
void DesktopWindow::releaseKeyboardPad() {
    for (size_t bit = 0; bit < _keyboardPadHeld.size(); ++bit) {
        if (_keyboardPadHeld.test(bit))
            _events.emplace_back(PadChange{KeyboardPad, static_cast<PadControl>(bit), 0});
    }
    _keyboardPadHeld.reset();
}

void DesktopWindow::translatePad(const SDL_Event& event) {
    const bool isAxis = event.type == SDL_CONTROLLERAXISMOTION;
    // A pad that found no free slot is not listed, and its input ends here.
    const auto pad = slotOf(_pads, isAxis ? event.caxis.which : event.cbutton.which);
    const auto control = isAxis ? lookUp(PadAxes, event.caxis.axis) : lookUp(PadButtons, event.cbutton.button);
    if (!pad || !control)
        return;
    const float pressed = event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
    _events.emplace_back(PadChange{*pad, *control, isAxis ? axisValue(*control, event.caxis.value) : pressed});
}

// A press takes the first free slot, and moves and the release need one already held. If fingers
// hold slots 0 and 1 and the first lifts, the next finger gets 0 while the other keeps 1. With no
// slot free, a pointer is ignored until it presses anew.
void DesktopWindow::addTouch(Touch::Phase phase, int64_t pointer, Vec2 position) {
    std::optional<int> finger = slotOf(_pointers, pointer);
    if (!finger && phase == Touch::Phase::Down)
        finger = slotOf(_pointers, std::nullopt);
    if (!finger)
        return;
    _pointers[*finger] = phase == Touch::Phase::Up ? std::nullopt : std::optional(pointer);
    _events.emplace_back(Touch{phase, *finger, position});
}

void DesktopWindow::connectPad(int deviceIndex) {
    // Looked up first, so that a pad without a slot is not opened.
    const std::optional<int> pad = slotOf(_pads, std::nullopt);
    if (!pad || !SDL_GameControllerOpen(deviceIndex))
        return;
    // The pad takes over from the keyboard.
    releaseKeyboardPad();
    // The device index can shift as pads come and go, so the slot keeps the instance id that later
    // events carry.
    _pads[*pad] = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    _events.emplace_back(PadConnection{*pad, true});
}

void DesktopWindow::disconnectPad(int32_t instance) {
    const std::optional<int> pad = slotOf(_pads, instance);
    if (!pad)
        return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    _pads[*pad].reset();
    // Sets the controls to rest before the pad is reported gone, so that nothing the player was
    // holding stays pressed.
    for (int control = 0; control < static_cast<int>(PadControl::Count); ++control)
        _events.emplace_back(PadChange{*pad, static_cast<PadControl>(control), 0});
    _events.emplace_back(PadConnection{*pad, false});
}

}  // namespace tide
