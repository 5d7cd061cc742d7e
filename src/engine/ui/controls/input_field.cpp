/*
 * Edits one line of text at a caret while the field has focus. A press calls activate(), which
 * turns text input on; onUpdate() then feeds the frame's keystrokes to type() or applyKey(), and
 * show() copies the result to the text component. Enter or a touch elsewhere ends the focus. The
 * caret stays between 0 and the number of characters, which the inserting and erasing rely on.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace tide {

TIDE_TYPE(InputField);

void InputField::setText(std::string_view text) {
    if (text == getText())
        return;
    _characters.clear();
    _caret = 0;
    _isFull = false;
    // The text passes the same limit and `accepts` checks as typing, so with a limit of 3 "abcde"
    // is kept as "abc". The full mark is cleared afterwards so that it does not block the player.
    type(toUtf32(text));
    _isFull = false;
    show();
    onValueChanged(getText());
}

void InputField::activate() {
    _isFocused = true;
    _focusFrame = Time::frameCount();
    _caret = _characters.size();
    _isFull = false;
    Input::setTextInput(true);
}

void InputField::deactivate() {
    // Text input is turned off only by a field that had the focus, so a call on an idle field does
    // not end another's typing.
    if (std::exchange(_isFocused, false))
        Input::setTextInput(false);
    show();
}

bool InputField::handles(PointerEventType type) const {
    return interactable && type == PointerEventType::Down;
}

void InputField::onPointer(const PointerEvent& event) {
    if (event.type != PointerEventType::Down || !textComponent)
        return;
    activate();
    _isFull = false;
    if (const auto point = event.localPosition(textComponent->object())) {
        const size_t count = textComponent->getLayout().characters.size();
        // Stops before the first character whose middle lies right of the touch, so the caret goes
        // to the nearer side of a character; past the last one it ends up behind it.
        for (_caret = 0; _caret < std::min(count, _characters.size()); ++_caret) {
            if (point->x < textComponent->getCharacterBounds(_caret).center().x)
                break;
        }
    }
}

void InputField::describe(Fields& fields) {
    PointerHandler::describe(fields);
    fields.required("textComponent", textComponent);
    fields("placeholder", placeholder)("characterLimit", characterLimit)("interactable", interactable);
}

void InputField::onAwake() {
    requestFrameCalls();
    // What the player types is never markup.
    if (textComponent)
        textComponent->richText = false;
    show();
}

void InputField::onUpdate() {
    if (!_isFocused)
        return;
    const std::u32string before = _characters;
    for (const Keystroke& keystroke : Input::keystrokes()) {
        if (const Key* key = std::get_if<Key>(&keystroke))
            applyKey(*key);
        else
            type(toUtf32(std::get<std::string>(keystroke)));
    }
    show();

    // The touch that gave the focus may still be in its Down phase this frame and must not take
    // the focus away again.
    const bool isTouchedElsewhere = _focusFrame != Time::frameCount() &&
                                    std::ranges::count(Input::touches(), Touch::Phase::Down, &Touch::phase) > 0;
    if (isTouchedElsewhere || Input::wasPressed(Key::Enter))
        deactivate();
    // Compared over the whole frame and raised last, so several keystrokes make one call, and
    // typing a character and erasing it makes none.
    if (_characters != before)
        onValueChanged(getText());
}

void InputField::type(std::u32string_view typed) {
    for (const char32_t character : typed) {
        if (character < U' ')
            continue;
        if (characterLimit > 0 && std::ssize(_characters) >= characterLimit)
            _isFull = true;
        // Once full, the rest is dropped, even a character that would fit, so that the text has no
        // gap. Any other refusal drops just the one character.
        if (_isFull)
            continue;
        std::u32string candidate = _characters;
        candidate.insert(_caret, 1, character);
        const Verdict verdict = accepts ? accepts(candidate) : Verdict::Take;
        if (verdict == Verdict::Full)
            _isFull = true;
        if (verdict != Verdict::Take)
            continue;
        _characters = std::move(candidate);
        ++_caret;
    }
}

void InputField::applyKey(Key key) {
    // Any edit is the player's own choice of where typing goes next.
    _isFull = false;
    // Only insertions are put to `accepts`. Delete with the caret at the end is valid for erase()
    // and removes nothing.
    if (key == Key::Backspace && _caret > 0)
        _characters.erase(--_caret, 1);
    else if (key == Key::Delete)
        _characters.erase(_caret, 1);
    else if (key == Key::Left && _caret > 0)
        --_caret;
    else if (key == Key::Right && _caret < _characters.size())
        ++_caret;
    else if (key == Key::Home || key == Key::End)
        _caret = key == Key::Home ? 0 : _characters.size();
}

void InputField::show() {
    if (placeholder)
        placeholder->setActive(_characters.empty());
    if (!textComponent)
        return;
    textComponent->text = getText();
    // The caret stands steady, never blinking out of sight, so that where typing goes can be seen at any moment.
    textComponent->caret = _isFocused ? std::optional(_caret) : std::nullopt;
}

}  // namespace tide
