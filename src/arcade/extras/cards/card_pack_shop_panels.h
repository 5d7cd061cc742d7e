#pragma once

#include <array>
#include <memory>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class CanvasGroup;
class CardPackParam;
class FwPlayableAnimator;
class FwRichTextUI;
class FwSpriteReference;
class Image;
class MenuNewIconUI;
class Sprite;

/// The picture of a pack, chosen by its type from the set of pack pictures.
class CardPackUI final : public FwAnimUIBase {
public:
    enum class EffAnimId { Off, On };

    void changeSprite(int type);
    void changeSprite(Ref<Sprite> sprite);
    Ref<Sprite> getCardPackSprite() const;
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setColor(float r, float g, float b, float a);
    /// A bare copy of the picture's object, with no script on it, at the copy's own origin.
    Ref<SceneObject> cloneCardPackObject() const;

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processInitialize() override;

    Ref<Image> _cardPackImage;
    Ref<FwSpriteReference> _cardPackSpriteRef;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// One place of the shop's carousel: a pack's picture, its name, how much of it is collected and what it costs.
class CardPackBoardUI final : public FwAnimUIBase {
public:
    enum class AnimId { Stay, In, Select };
    enum class EffAnimId { Off, On };
    enum class PrefabType { CardPack, NewIcon, Count };
    enum class PosObjType { CardPack, NewIcon, Count };
    enum class TextType {
        AchieveName,
        AchieveCount,
        AchieveCountMax,
        Price,
        PackCount,
        PackName,
        MedalPrice,
        MedalPackCount,
        MedalPackName,
        Count
    };
    enum class TreeType { FishPrice, MedalPrice, Count };

    void setupCardPackBoard(int pictureIndex, const CardPackParam& pack, bool priceMedal);
    void startIn();
    void startSelect();
    void startScroll();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setBoardAlpha(float alpha);
    Ref<Sprite> getCardPackSprite() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Select, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();

    Ref<FwRichTextUI>& text(TextType type) { return _textUIs[static_cast<size_t>(type)]; }

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, static_cast<size_t>(TreeType::Count)> _treeObject;
    Ref<CanvasGroup> _canvasGroup;
    Ref<FwPlayableAnimator> _effPlayableAnimator;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CardPackUI> _cardPackUI;
    Ref<MenuNewIconUI> _newIconUI;
    bool priceMedal = false;
};

/// The question before a pack is bought: its picture and name, and what it costs in fish or medals.
class CardPackShopReconfirmUI final : public FwAnimUIBase {
public:
    enum class PrefabType { CardPack, Count };
    enum class PosObjType { CardPack, Count };
    enum class TextTopType { Enough, Shortage };
    enum class TextType { Explanation, PackType, PackName, PriceTitle, Price, Count };

    void startIn(Ref<Sprite> packSprite, const std::string& packName, int amount, bool priceMedal);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    std::vector<Ref<Image>> _iconImages;
    std::vector<Ref<Sprite>> _iconSprites;  ///< The currency's icon: fish, then medal.
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CardPackUI> _cardPackUI;
    bool priceMedal = false;
};

/// A how-to-buy panel that a layout may carry; it does nothing of its own.
class HowToBuyCardUI final : public FwAnimUIBase {
public:
    enum class State { In, Select, Out, End };

    int state = static_cast<int>(State::End);
};

}  // namespace tide
