#pragma once

#include <array>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FishBookDetailUI;
class HomeBookSpreadContentUI;
class HomeBookSpreadInfoUI;
class MenuSelectArrowUI;

/// Clears a fish's "new" mark in the save and in the book's picture. Nothing for no fish.
void clearFishBookNewMark(FishBookUIParam::FishBookFishData* fish);

/// The page turn of the arcade book: a sweep from the side that the pages come from.
class FishBookSpreadPageUI final : public FwAnimUIBase {
public:
    enum class AnimId { LPage, RPage };

    void startLPage() { playAnimation(AnimId::LPage); }
    void startRPage() { playAnimation(AnimId::RPage); }
};

/// One spread of the arcade book: its captions and catch board, its fish (the same pages and units as the phone's
/// book) and the arrows that say a page can be turned with ZL or ZR.
class FishBookSpreadUI final : public FwAnimUIBase {
public:
    enum class AnimId { In0, In1, Out1, Out0 };
    enum class PrefabType { Arrow, Count };
    enum class PosObjType { Arrow, Count };

    void startIn(FishBookUIParam::FishBookStageData& book, int spread);
    /// Only while the spread stays. `isForward` turns to the right.
    void startChangePage(FishBookUIParam::FishBookStageData& book, int spread, bool isForward, int slot);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// The slot that the pad's cursor goes to, or -1 (a page turn for left and right, nothing for up and down).
    int getLeftKeyMove() const;
    int getRightKeyMove() const;
    int getUpKeyMove() const;
    int getDownKeyMove() const;
    void setEffect(int slot);
    /// Keeps the chosen slot, as setEffect does.
    void startChangeFish(int slot) { setEffect(slot); }
    /// The slots again, with what the book now says of each fish.
    void changeDetail();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, ChangeOut, ChangeIn, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateChangeOut();
    void loadSpread(FishBookUIParam::FishBookStageData& book, int spread, int slot);
    void showArrows(bool isLeft, bool isRight);
    void placeCursor();

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<FishBookSpreadPageUI> _fishBookSpreadPageUI;
    Ref<HomeBookSpreadInfoUI> _bookSpreadInfoUI;
    Ref<HomeBookSpreadContentUI> _fishBookSpreadContentUI;
    Ref<MenuSelectArrowUI> _menuSelectArrowUI;
    Ref<SceneObject> _cursor;
    int _arrowDisp = -1;  ///< After a page turn: 0 hides the left arrow, 1 the right one, -1 neither.
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The arcade book of one stage, driven by the pad: the cursor moves over the fish of a spread, L or ZL and R or ZR
/// turn the pages, A opens a caught fish's detail, in which L and R step to the caught fish before and after and X
/// turns and zooms its model; B goes back.
class FishBookUI final : public FwAnimUIBase {
public:
    enum class PrefabType { FishBookSpread, Detail, Count };
    enum class PosObjType { FishBookSpread, Count };

    /// Only when the book is closed. The book is the caller's, and must outlive the visit.
    void startIn(FishBookUIParam::FishBookStageData& book);
    /// Only while the pages are shown.
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isSelectPage() const { return _stateCtrl.checkCurrentState(State::SelectPage); }
    /// From the moment the book begins to close until it has closed.
    bool isOut() const;
    bool isDetail() const;
    int getCurrentPage() const { return _currentPageNumber; }
    int getSelectedSlot() const { return _effectNumber; }
    /// Whether a cursor's next slot lies before the spread, or beyond the last slot of that spread.
    static bool isPageLeft(int next) { return next < 0; }
    bool isPageRight(int spread, int next) const;

    void describe(Fields& fields) override;

private:
    enum class State {
        In,
        SelectPage,
        ChangePage,
        DetailIn,
        Detail,
        ChangeDetail,
        DetailOut,
        DetailViewer,
        DetailViewerOut,
        Out,
        OutWait,
        End
    };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateSelectPage();
    void stateChangePage();
    void stateDetailIn();
    void stateDetail();
    void stateChangeDetail();
    void stateDetailViewer();
    void stateDetailViewerOut();
    void stateDetailOut();
    void stateOut();
    void stateOutWait();

    FishBookUIParam::FishBookPageData* currentPage();
    FishBookUIParam::FishBookFishData* selectedFish();
    void clearSelectedNew();
    void moveCursor(int slot);
    /// False when there is no spread that way.
    bool turnPage(bool isForward);
    void openDetail();
    /// Steps the detail to the caught fish before or after; false when there is none.
    bool stepDetail(bool isForward);

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<FishBookSpreadUI> _fishBookSpreadUI;
    Ref<FishBookDetailUI> _fishBookDetailUI;
    FishBookUIParam::FishBookStageData* _stageData = nullptr;
    int _currentPageNumber = 0;
    int _effectNumber = 0;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// Where a step through a stage's caught fish lands, from a slot of a spread: the spread and the slot of the next
/// caught fish that way, or nothing when the book ends first. A slot beyond a spread is taken on the next one.
struct FishBookPlace {
    int spread = 0;
    int slot = 0;
};
std::optional<FishBookPlace> fishBookStep(const FishBookUIParam::FishBookStageData& book, FishBookPlace from,
                                          bool isForward);

}  // namespace tide
