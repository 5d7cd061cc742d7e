#include "engine/ui/controls/input_field.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace tide {

TIDE_TYPE(InputField);

namespace {
constexpr float BlinkPeriod = 1;
}

void InputField::setText(std::string_view text) {
    if (text == getText())
        return;
    _characters.clear();
    _caret = 0;
    type(toUtf32(text));
    show();
    onValueChanged(getText());
}

void InputField::activate() {
    _isFocused = true;
    _focusFrame = Time::frameCount();
    _caret = _characters.size();
    _blinkSeconds = 0;
    Input::setTextInput(true);
}

void InputField::deactivate() {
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
    if (const auto point = event.localPosition(textComponent->object())) {
        const size_t count = textComponent->getLayout().characters.size();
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
    const size_t caretBefore = _caret;
    for (const Keystroke& keystroke : Input::keystrokes()) {
        if (const Key* key = std::get_if<Key>(&keystroke))
            applyKey(*key);
        else
            type(toUtf32(std::get<std::string>(keystroke)));
    }
    _blinkSeconds = _caret == caretBefore ? _blinkSeconds + Time::unscaledDeltaTime() : 0;
    show();

    const bool isTouchedElsewhere = _focusFrame != Time::frameCount() &&
                                    std::ranges::count(Input::touches(), Touch::Phase::Down, &Touch::phase) > 0;
    if (isTouchedElsewhere || Input::wasPressed(Key::Enter))
        deactivate();
    if (_characters != before)
        onValueChanged(getText());
}

void InputField::type(std::u32string_view typed) {
    for (const char32_t character : typed) {
        const bool isFull = characterLimit > 0 && std::ssize(_characters) >= characterLimit;
        if (character < U' ' || isFull)
            continue;
        std::u32string candidate = _characters;
        candidate.insert(_caret, 1, character);
        if (accepts && !accepts(candidate))
            continue;
        _characters = std::move(candidate);
        ++_caret;
    }
}

void InputField::applyKey(Key key) {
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
    const bool isCaretLit = _isFocused && repeat(_blinkSeconds, BlinkPeriod) < BlinkPeriod / 2;
    textComponent->text = getText();
    textComponent->caret = isCaretLit ? std::optional(_caret) : std::nullopt;
}

}  // namespace tide
