/*
 * Declares the panels of the card album: the whole album, one pocket of a spread, the cursor frame
 * and the zoomed card. Each panel is driven through a start call and then polled: a state
 * controller holds where it stands, and the small is... queries compare against that state.
 * CardAlbumUI is the one that holds the others, along with the album data and the indices that say
 * where the cursor is. Since every controller begins at End, a panel that has not been started
 * reports isEnd().
 */
#pragma once

#include <array>
#include <optional>

#include "arcade/extras/cards/card_album_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"

namespace tide {

// These classes are only named through Ref here, so code that calls their methods has to include
// their own headers.
class FishCardUI;
class FwPlayableAnimator;
class FwRichTextUI;
class MenuPageNumUI;
class MenuSelectArrowUI;

/// The frame round the chosen pocket.
class CardAlbumCursorUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    // There is no In or Out state, so a started cursor has no in-between phase to wait for: it is
    // either at Stay or at End.
    enum class State { Stay, End };
    enum class AnimId { On };

    void processInitialize() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A card taken out of its pocket and held up close.
class CardAlbumZoomUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    void changeSprite(Ref<Sprite> sprite);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    // During In and Out both isStay() and isEnd() are false, so a caller has to wait for the one
    // it needs and must not take "not Stay" for "gone".
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _posObject;
    Ref<FishCardUI> _fishCardUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// One pocket of a spread: a collected card (with its new mark while it has not been looked at), or an empty slot
/// with its pack's name and its number.
class CardAlbumPocketUI final : public FwAnimUIBase {
public:
    // Count is the size of _textUIs, so a new text kind goes before it and needs its own entry in
    // that array.
    enum class TextType { CardPackName, CardNo, CardNumber, Count };

    void setupPocket(const CardAlbumPocketParam& pocket);
    void startIn();
    void startOut();
    void startPocketOut();
    void startPocketIn();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isPocketOutEnd() const { return _stateCtrl.checkCurrentState(State::PoketOutEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    // Until a pocket has been given its data there is nothing to ask, so the optional is tested
    // first and Invalid is returned.
    FishId getFishId() const { return _pocketParam ? _pocketParam->getFishId() : FishId::Invalid; }
    bool isEmptyPocket() const;
    /// A new card has now been looked at: its mark goes, in the save too.
    void offNew();
    Ref<Sprite> getFishCardSprite() const;

    void describe(Fields& fields) override;

private:
    // PoketOutEnd is a resting state of its own, apart from End: a pocket there answers true to
    // isPocketOutEnd() but false to both isStay() and isEnd().
    enum class State { Stay, PoketOut, PoketOutEnd, PoketIn, End };
    enum class AnimId { Stay, PocketOut, PocketIn };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void statePocketOut();
    void statePocketIn();

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _posObject;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<SceneObject> _newIconObj;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FishCardUI> _fishCardUI;
    std::optional<CardAlbumPocketParam> _pocketParam;
};

/// The open album: spreads of twelve pockets, a cursor that the pad moves over them, spreads turned by the
/// shoulder buttons or by running off a page's edge, and a card zoomed by decide.
class CardAlbumUI final : public FwAnimUIBase {
public:
    // The three enums size and index _prefabs, _posObjects and _textUIs in that order. The cursor
    // and the zoom have no entry because they are held in members of their own.
    enum class PrefabType { Pocket, PageNum, SelectArrow, Count };
    enum class PosObjType { PocketLeft, PocketRight, PageNum, SelectArrow, Count };
    enum class TextType { CollectedText, CollectedCount, CollectedTotalCount, Count };

    void startIn(int initPocketIndex);
    void startOut();
    bool isPocketSelect() const { return _stateCtrl.checkCurrentState(State::PocketSelect); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// Where the cursor stands now.
    CardAlbumPlace getPlace() const;

    void describe(Fields& fields) override;

private:
    // Only PocketSelect makes isPocketSelect() true; while a spread turns or a card is zoomed,
    // both it and isEnd() are false.
    enum class State { In, PocketSelect, PageChange, PageChangeByCursor, Zoom, Out, End };
    enum class AnimId { In, Out };
    enum class PageAnimId { PrevPage, NextPage };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void setupAlbum(CardAlbumParam album);
    void setupSpread(int page, bool isCursorMove);
    void startPockets();
    void startPocketSelect();
    void placeCursor();
    bool moveColumn(int step);
    void moveRow(int step);
    bool turnSpread(int step);
    Ref<CardAlbumPocketUI> focusedPocket() const;
    void writePageNumber();

    // The handlers take a step, unlike the plain ones of the other panels, because this class uses
    // FwStateController and not FwStateSimpleController.
    void stateIn(int step);
    void statePocketSelect(int step);
    void statePageChange(int step);
    void stateZoom(int step);
    void stateOut(int step);

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<CardAlbumCursorUI> _cursorUI;
    Ref<CardAlbumZoomUI> _zoomUI;
    Ref<FwPlayableAnimator> _pageAnimator;
    FwStateController<State> _stateCtrl{State::End};
    // Sized by the pockets of a page, not by the cards of the album, so a position in this array
    // means a card only together with the page.
    std::array<Ref<CardAlbumPocketUI>, CardAlbumGeometry::PAGE_POCKET_COUNT> _pocketUIs;
    Ref<MenuPageNumUI> _pageNumUI;
    Ref<MenuSelectArrowUI> _selectArrowUI;
    CardAlbumParam _album;
    FwIndex pageIndex{false};
    FwIndex pocketIndex{false};
    // Row and column take their counts from CardAlbumGeometry here, while the page and pocket
    // indices above are built without one.
    FwIndex _pocketRowIndex{CardAlbumGeometry::ROW_POCKET_COUNT, false};
    FwIndex _pocketColumnIndex{CardAlbumGeometry::COLUMN_POCKET_COUNT, false};
};

}  // namespace tide
