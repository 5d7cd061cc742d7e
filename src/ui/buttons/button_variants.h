#pragma once

#include <string>

#include "ui/buttons/button_ui.h"
#include "ui/cursor/menu_cursor_ui.h"

namespace tide {

class Button;
class FwTextUIBase;

/// A button that a scroll view can be dragged through. Its clicks come from the plain Button, without sound.
class ButtonUIForScrollRect : public ButtonUI {
public:
    /// Every callback that was added hears each click while the button is enabled.
    void addButtonEvent(Action callback) { _onClick.add(std::move(callback)); }

    void describe(Fields& fields) override;

protected:
    void processInitialize() override;

    Ref<Button> _engineButton;

private:
    void onEngineClick();

    Event<> _onClick;
};

/// A button that shows how much of something has been collected, in gold once it is all. In a list it wears the
/// menu cursor while the pad stands on it.
class ButtonCollectUI final : public CursorButtonUI {
public:
    enum class TextType { CurrentCount, Slash, MaxCount, Count };
    enum class SpriteType { NotCollected, Collected, Count };

    static constexpr Color COLLECTED_COLOR = Color::rgb(0xFFD500);
    static constexpr Color NOT_COLLECTED_COLOR = Color::rgb(0xFFFFFF);

    /// How many there are, and how many of them have been found.
    class CollectParam {
    public:
        CollectParam() = default;
        CollectParam(int currentCount, int maxCount) { setup(currentCount, maxCount); }

        void setup(int currentCount, int maxCount) {
            _currentCount = currentCount;
            _maxCount = maxCount;
        }
        int getCurrentCount() const { return _currentCount; }
        int getMaxCount() const { return _maxCount; }
        std::string getCurrentCountString() const { return std::to_string(_currentCount); }
        std::string getMaxCountString() const { return std::to_string(_maxCount); }
        bool isAllCollected() const { return _currentCount == _maxCount; }

    private:
        int _currentCount = 0;
        int _maxCount = 0;
    };

    void setupCollectButton(std::string_view buttonName, CollectParam param);
    void setText(TextType textType, std::string_view text);
    void setAllTextColor(Color color);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<Ref<Sprite>, toIndex(SpriteType::Count)> _fishIconSprites;
    Ref<Image> _fishIconImage;
};

/// A button that shows an item and how many there are.
class ItemButtonUI final : public ButtonUI {
public:
    enum class PresetItemType { Medal0, Medal1, Ticket0, Ticket1, Ticket2, Count };

    void setItem(PresetItemType presetItemType, int itemCount) {
        setItem(_presetSprites[toIndex(presetItemType)], itemCount);
    }
    void setItem(Ref<Sprite> sprite, int itemCount);

    void describe(Fields& fields) override;

private:
    Ref<Image> _itemIconImage;
    Ref<FwTextUIBase> _itemCountText;
    std::array<Ref<Sprite>, toIndex(PresetItemType::Count)> _presetSprites;
};

/// An invisible touch area, off until it is enabled.
class HiddenButtonUI final : public FwUIBase {
public:
    void addButtonClickedEvent(Action clickedEvent);
    void setButtonEnable(bool isEnable);

    void describe(Fields& fields) override;

private:
    void processInitialize() override { setButtonEnable(false); }

    Ref<Button> _button;
};

}  // namespace tide
