/*
 * Keeps a whole visit to the shop in one panel: a state controller picks the private state method
 * that runs on an update, startIn and startOut begin and end the visit, and isEnd tells the owner
 * when it is over. The board array, the place arrays and cardPackIndex have to move together,
 * since the middle board stands for the pack at that index. The members that start with _open
 * carry the bought pack from its payment through the later steps of the opening.
 */
#pragma once

#include <array>
#include <memory>

#include "arcade/extras/cards/card_pack_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "messages/popup/popup_window_param.h"

namespace tide {

class CardPackBoardUI;
class CardPackOpenUI;
class CardPackSelectUI;
class CardPackShopReconfirmUI;
class FwPlayableAnimator;
class FwRichTextUI;
class MaskUI;
class MenuSelectArrowUI;

/// The card pack shop: a carousel of the packs on sale with the chosen one in the middle, how many of it the player's
/// medals buy, a question before buying, and the opening of the bought pack. Driven by the pad.
class CardPackShopUI final : public FwAnimUIBase {
public:
    // Seven places are seen and one more waits at each end, so a board can come into view during a
    // scroll without being created.
    static constexpr int MAX_PLACE_COUNT = 9;
    // The place whose offset from the chosen pack is 0; price, purchase and selection all go by
    // it.
    static constexpr int CENTER_INDEX = 4;
    // Eight frames at 60 a second, about 0.133.
    static constexpr float SCROLL_TIME = 8.0f / 60.0f;

    /// Where a board stands on the carousel, how large and how clear.
    class CardPackPlaceInfo {
    public:
        CardPackPlaceInfo() = default;
        CardPackPlaceInfo(float posX, float scale, float alpha) : _posX(posX), _scale(scale), _alpha(alpha) {}
        void set(float posX, float scale, float alpha) { *this = CardPackPlaceInfo(posX, scale, alpha); }
        float getPosX() const { return _posX; }
        float getScale() const { return _scale; }
        float getAlpha() const { return _alpha; }

    private:
        float _posX = 0;
        float _scale = 1;
        float _alpha = 1;
    };

    enum class AnimId { In, Out };
    enum class PrefabType { CardPackBoard, SelectArrow, Reconfirm, CardPackOpen, CardPackHowToBuy, Count };
    enum class PosObjType { CardPackBoard, SelectArrow, Reconfirm, CardPackSelect, Count };
    enum class DispObjType { Board, SupportBard, Count };
    enum class TextTopType { Enough, Shortage, Count };
    enum class TextType { EnoughExplanation0, EnoughPackCount, EnoughExplanation1, Shortage, Count };
    enum class ScrollDir { Left, Right };

    // Call this to open the shop, after loading has finished. The object is inactive until then.
    void startIn();
    // Plays the closing clip; the shop counts as ended only when isEnd turns true.
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// True while the carousel waits for the player's choice.
    bool isCardPackSelect() const { return _stateCtrl.checkCurrentState(State::CardPackSelect); }

    // Takes over the packs to sell and keeps the earlier selection where the new list allows it.
    void setupCardPackShop(CardPackParamGroup group);
    std::shared_ptr<CardPackParam> getCardPackParamByPlaceIndex(int place) const;
    Ref<CardPackBoardUI> getCardPackBoardUIByPlaceIndex(int place) const;
    std::shared_ptr<CardPackParam> getCenterCardPackParam() const { return getCardPackParamByPlaceIndex(CENTER_INDEX); }
    Ref<CardPackBoardUI> getCenterCardPackBoardUI() const { return getCardPackBoardUIByPlaceIndex(CENTER_INDEX); }
    /// The pack shown at each place for this selection; none outside the packs.
    std::optional<std::array<int, MAX_PLACE_COUNT>> calcBoardIndex(int index) const;
    int sendMsgMedalBoxUISub() { return 0; }

    void callbackPopupInEnded() {}
    void callbackPopupButtonDecided(int buttonIndex);

    void describe(Fields& fields) override;

private:
    // A purchase runs from CardPackSelect through Reconfirm, CardPackOpen and CardPackOpenEnd and
    // back to CardPackSelect. A no to the question returns directly.
    enum class State { In, CardPackSelect, Scroll, Reconfirm, CardPackOpen, CardPackOpenEnd, Out, End, HowToBuyUpdate };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void startInHowToBuy();
    void startInCardSelect();
    void updateCardPackDisp();
    void offCardPackNew();
    void startScroll(ScrollDir dir);
    // Both select methods return whether a scroll began; false means the row is already at that
    // end.
    bool selectLeft();
    bool selectRight();
    void startReconfirm();
    void showArrows(bool isShown);
    void showTopText(bool isEnough);

    void stateIn();
    void stateCardPackSelect();
    void stateScroll();
    void stateReconfirm();
    void stateCardPackOpen();
    void stateCardPackOpenEnd();
    void stateOut();
    void stateHowToBuyUpdate();

    static bool isLeftScroll(ScrollDir dir) { return dir == ScrollDir::Left; }
    static int getScrollDirValue(ScrollDir dir) { return dir == ScrollDir::Right ? 1 : -1; }
    static void setCardPackPlace(CardPackBoardUI& board, const CardPackPlaceInfo& place);
    int price() const;

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<SceneObject>, static_cast<size_t>(TextTopType::Count)> _topTextObjects;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, static_cast<size_t>(DispObjType::Count)> _dispObjects;
    /// The medals held, beside the carousel.
    Ref<FwRichTextUI> _medalText;
    Ref<SceneObject> _blackMaskPrefab;
    Ref<MaskUI> _blackMask;

    FwStateSimpleController<State> _stateCtrl{State::End};
    // Ordered by place, not by creation: each finished scroll shifts the array by one, so entry 4
    // is the board in the middle.
    std::array<Ref<CardPackBoardUI>, MAX_PLACE_COUNT> _cardPackBoardUIs;
    Ref<MenuSelectArrowUI> _selectArrowUI;
    Ref<CardPackSelectUI> _cardPackHowToSelectUI;
    Ref<CardPackShopReconfirmUI> _reconfirmUI;
    Ref<CardPackOpenUI> _cardPackOpenUI;
    FwIndex cardPackIndex{true};
    std::array<int, MAX_PLACE_COUNT> _currentCardPackIndexes{};
    // Where the boards are drawn during a scroll, worked out anew on each update from the home
    // places and the targets.
    std::array<CardPackPlaceInfo, MAX_PLACE_COUNT> _currentPlaceInfos;
    std::array<CardPackPlaceInfo, MAX_PLACE_COUNT> _targetPlaceInfos;
    CardPackParamGroup _cardPackParamGroup;
    ScrollDir _currentScrollDir = ScrollDir::Left;
    FwTimer _scrollTimer;
    // Runs between a fresh press and the first repeated step while a direction is held.
    FwTimer _repeatSelectTimer;
    std::shared_ptr<Popups::PopupResult> _popupResult;
    // Holds medals, despite its name, when medals are the means of payment.
    int32_t _currentFishCount = 0;
    // Set by updateCardPackDisp; decide opens the question only while it is true.
    bool _canPurchased = false;
    FishCardSpriteLoader fishCardSpriteLoader;
    // The pack being opened, fixed at payment so that the later steps do not depend on the
    // carousel.
    std::shared_ptr<CardPackParam> _openCardPackParam;
    ArcadeCardpackId _openCardPackId = ArcadeCardpackId::Invalid;
    CardPackParam::Cards _openFishCardParams;
    // True once a new mark was cleared in this visit and still has to be saved; startOut resets
    // it.
    bool _isOffNew = false;
    /// What packs are bought with: the chooser says, and without one they cost medals.
    bool _BuyWithMedalFlag = true;
};

}  // namespace tide
