#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/platform/window_event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace tide {

/// One line of text that the player types after touching it. Enter, or a touch elsewhere, ends the typing.
class InputField final : public PointerHandler {
public:
    Ref<Text> textComponent;
    Ref<SceneObject> placeholder;  ///< Optional: shown while the field is empty.
    int characterLimit = 0;        ///< 0: none.
    bool interactable = true;
    /// What `accepts` says of a character typed.
    enum class Verdict {
        Take,  ///< It goes in at the caret.
        Drop,  ///< It alone is dropped; what follows is asked about in turn.
        Full,  ///< It is dropped, and so is everything typed after it, until the player edits: a key, or a touch.
    };
    /// Optional: asked, for each character typed, with the text as it would then read. A character that it does not
    /// take is dropped as it is typed: the text and the caret stay as they were, wherever the caret stands. One past
    /// `characterLimit` counts as `Full`. So a text that has stopped fitting ends where it stopped, as the player sees
    /// it, instead of taking a later, narrower character that fits in the room left.
    Callback<Verdict(std::u32string_view)> accepts;

    Event<const std::string&> onValueChanged;

    std::string getText() const { return toUtf8(_characters); }
    void setText(std::string_view text);

    void activate();
    void deactivate();
    bool isFocused() const { return _isFocused; }

    bool handles(PointerEventType type) const override;
    void onPointer(const PointerEvent& event) override;
    void describe(Fields& fields) override;

private:
    void onAwake() override;
    void onDisable() override { deactivate(); }
    void onUpdate() override;
    void type(std::u32string_view typed);
    void applyKey(Key key);
    void show();

    std::u32string _characters;
    size_t _caret = 0;
    bool _isFull = false;  ///< A character did not fit: the rest of the typing is dropped until the player edits.
    bool _isFocused = false;
    int64_t _focusFrame = 0;
};

}  // namespace tide
