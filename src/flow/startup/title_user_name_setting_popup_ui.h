#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/controls/input_field.h"
#include "framework/script/fw_state_controller.h"
#include "menus/launcher/name_input_popup_ui.h"

namespace tide {

class FwRichTextUI;
class FwTextUIBase;
class Text;

/// Where the player gives the name shown in the game. The field opens on the stored name (or the default one); a
/// character typed that a name may not hold is dropped as it is typed; one that would take the name past 16
/// half-width units is dropped with all that is typed after it, so the name ends where it stopped fitting; OK rests
/// while the field holds no name. It hands the name to its caller,
/// which keeps it. `Confirm` shows a name with a change button.
class TitleUserNameSettingPopupUI final : public NameInputPopupUI {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class TextType { Notes, Placeholder, Count };

    /// `sceneType` changes nothing.
    void startPopup(const UserNamePopupParam& param, SceneType sceneType) override;
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    // The three ways out, each only while the popup stays; the chosen action runs once it has gone out.
    void pushDecide();
    void pushCancel();
    void pushBack();
    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;
    bool forceResumePause() override;

    // What a name may be. `measurer`, when given, is the field's text: a character that it draws with no width is
    // one no font has.
    /// 1 for printable ASCII, the space among it, and for half-width katakana; 2 for every other character.
    static int getCharaSize(char32_t c);
    static bool isValidChar(char32_t c, const Text* measurer);
    static std::u32string checkValidText(std::u32string_view text, const Text* measurer);
    /// The longest start of `text` whose width is at most `maxLength`.
    static std::u32string checkTextLength(std::u32string_view text, int maxLength);
    /// A name of nothing but spaces is no name: OK rests for it as for an empty field.
    static bool isBlankName(std::u32string_view text);
    /// What the field does with a character typed, given the name as it would then read: takes it when every
    /// character is one that a name holds and the name is no wider than `maxLength`; drops one that a name may not
    /// hold and goes on with the next; and once one would take the name past `maxLength`, the name is full, and ends
    /// there as the player sees it: nothing typed after it is taken, not even a narrower letter that would fit.
    static InputField::Verdict judgeTyped(std::u32string_view text, int maxLength, const Text* measurer);

    void setText(TextType type, const std::string& text);
    void setTextActive(TextType type, bool isActive);
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    /// Characters that no name holds, whatever the font: the variation selector that asks for a picture form.
    static constexpr std::array<char32_t, 1> _invalidChar{0xFE0F};

    void end();
    void filterTyping();
    void stateIn();
    void stateStay();
    void stateOut();

    int _maxNameLength = 16;
    std::array<Ref<FwTextUIBase>, 2> _textUIs;
    Ref<InputField> _input;
    Ref<FwRichTextUI> _text2;
    Ref<Text> _textGenerator;  ///< The field's own text, which measures one character at a time.
    std::string _prevText;
    FwStateSimpleController<State> _popupStateCtrl{State::End};
    UserNamePopupParam _userNameParam;
    SceneType _sceneType = SceneType::Count;
};

}  // namespace tide
