#pragma once

#include <array>
#include <vector>

#include "framework/ui/fw_anim_ui_base.h"
#include "ui/cursor/menu_cursor_ui.h"

namespace tide {

class ButtonUISelector;
class FwTextUIBase;
class Image;
class Sprite;

/// One of the two ways to pay for packs: its kind's pictures and what one pack costs that way.
class CardPackSelectButtonUI final : public CursorButtonUI {
public:
    enum class BuyType { Medal, Fish };
    enum class AnimIdx { Off, Select, On, Push };
    enum class TextIdx { MedalNumber, MedalText, FishNumber, FishText, Count };
    enum class IconType { Kind, KindName, KindSName, Count };

    void setType(int type);
    BuyType getBuyType() const { return _buyType; }
    void startIn(float delayTime = 0, bool isSelected = false) override;
    /// The first pack's prices; 1 when there is no such pack.
    static int getMedalPrice();
    static int getFishPrice();

    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void setNumberText(TextIdx index, int number);
    void setTextID(TextIdx index, const std::string& text);

    BuyType _buyType = BuyType::Medal;
    std::array<Ref<SceneObject>, 2> _buyTypeObjects;
    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextIdx::Count)> _uitexts;
    std::array<Ref<Image>, static_cast<size_t>(IconType::Count)> _iconImages;
    /// Two for each icon type: entry buy type + 2 × icon type.
    std::array<Ref<Sprite>, 6> _iconSprites;
};

/// Asks what the player pays packs with, medals or fish, and how much of each is held.
class CardPackSelectUI final : public FwAnimUIBase {
public:
    enum class State { None, In, Select, Decide, Out, End };
    enum class AnimIdx { In, Out };
    enum class PosObjType { Medal, Fish, Count };
    enum class TextType { Title, MedalNumber, MedalText, FishNumber, FishText, Count };

    void startIn();
    void reinitialize();
    void startOut();
    bool isEnd() const { return state == static_cast<int>(State::End); }
    /// 0 for medals, 1 for fish, -1 when the player backed out.
    int result() const { return _decideButtonIndex; }
    void changeState(int next);

    void callbackButtonSelect(int) {}
    void callbackButtonClicked(int) {}

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateSelect();
    void stateDecide();
    void stateOut();
    void setNumberText(TextType index, int number);
    void setTextID(TextType index, const std::string& text);
    std::vector<Ref<ButtonUIBase>> buttons() const;

    int state = static_cast<int>(State::End);
    Ref<SceneObject> _prefab;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> texts;
    std::array<Ref<CardPackSelectButtonUI>, 2> _buttonS;
    Ref<ButtonUISelector> _buttonUISelector;
    int _decideButtonIndex = -1;
};

}  // namespace tide
