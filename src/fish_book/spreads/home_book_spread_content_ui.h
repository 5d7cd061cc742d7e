#pragma once

#include <array>
#include <map>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/home/home_book_messages.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/fish_sprite_loader.h"

namespace tide {

class HomeBookSpreadPosUI;

/// Where a pad's cursor goes on a spread: the index over the spread's fish (the right page's after the left page's)
/// that a press moves to from `index`, or -1 for no move. `right` is the right page's arrangement, none for a
/// centred page or a spread of one page.
enum class FishBookKeyMove { Left, Right, Up, Down };
int fishBookKeyMove(int left, std::optional<int> right, int index, FishBookKeyMove move);

/// The fish of a spread: one page panel a side, or one centred page, made from the page layouts' templates, and the
/// book's fish pictures, which it loads and hands to the units. A page turn makes the pages anew.
class HomeBookSpreadContentUI final : public FwAnimUIBase {
public:
    enum class BookPosType { Left, Right, Center, Count };
    enum class FishPosType { TwoFish, ThreeFish, FourFish, OneFishC, TwoFishC, TwoFishCSP, ThreeFishC, Count };
    enum class LayOutMode { NormalMode, CMode };
    enum class LayOutOddEven { Odd, Even };

    /// The page arrangement of a layout id; none for an id that no template serves.
    std::optional<FishPosType> posTypeOf(ArcadeFishbookLayoutId id) const;
    static LayOutMode layOutModeOf(FishPosType type) { return _fishPosModeArray[toIndex(type)]; }
    static LayOutOddEven oddEvenOf(FishPosType type) { return _fishPosOddEvenArray[toIndex(type)]; }
    static int fishCount(FishPosType type) { return _fishPosCount[toIndex(type)]; }

    void loadStart(ArcadeFishbookCategoryId stageId, FishBookUIParam::FishBookPageData& page, int selectIndex,
                   ButtonUIBase::ClickListener listener);
    void startOut();
    void refreshTexts();
    bool isLoaded() const { return _stateCtrl.checkCurrentState(State::End); }
    bool addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list);
    bool getMedalPos(FishId fishId, Vec3& position);
    /// Keeps the fish chosen on the spread, by its index over both pages.
    void setEffect(int index) { _effectNumber = index; }
    int getEffect() const { return _effectNumber; }
    /// Where the chosen fish stands, the left page's slots counted first; none before the pages are made.
    Ref<SceneObject> getEffectSlotObject() const;
    /// Every page's fish have their pictures; false before any page exists.
    bool isAllResourceEnd() const;
    /// Starts the pages again with their fish, without taps.
    void changeDetail();
    void changeDetail(int page);
    /// The fish that the pad's cursor goes to from the chosen one; -1 for none.
    int getLeftKeyMove() const { return keyMove(FishBookKeyMove::Left); }
    int getRightKeyMove() const { return keyMove(FishBookKeyMove::Right); }
    int getUpKeyMove() const { return keyMove(FishBookKeyMove::Up); }
    int getDownKeyMove() const { return keyMove(FishBookKeyMove::Down); }

    void describe(Fields& fields) override;

private:
    enum class State { Load, LoadWait, DataSet, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateLoad();
    void stateLoadWait();
    void stateDataSet();
    Ref<HomeBookSpreadPosUI> makePage(FishPosType type, BookPosType place);
    int keyMove(FishBookKeyMove move) const;

    std::array<Ref<SceneObject>, static_cast<size_t>(BookPosType::Count)> _fishPosObjects;
    std::array<Ref<SceneObject>, static_cast<size_t>(FishPosType::Count)> _fishBookPosPrefabs;
    /// When set, the pages make their fish units and captions from these: the pad-driven book's, which have no
    /// buttons, medals, locks, catches or crowns.
    std::array<Ref<SceneObject>, 2> _unitPrefabs;
    std::array<Ref<HomeBookSpreadPosUI>, 2> _fishBookSpreadPosUis;
    LayOutMode _layOutMode = LayOutMode::NormalMode;
    std::optional<FishPosType> _fishBookPosTypeL;
    std::optional<FishPosType> _fishBookPosTypeR;
    int _effectNumber = 0;
    FishSpriteLoader _spriteLoader;
    // What each page arrangement is: one page of two or a centred one, an odd or even number of fish, and how many.
    static constexpr size_t PosTypes = static_cast<size_t>(FishPosType::Count);
    static constexpr std::array<LayOutMode, PosTypes> _fishPosModeArray{
        LayOutMode::NormalMode, LayOutMode::NormalMode, LayOutMode::NormalMode, LayOutMode::CMode,
        LayOutMode::CMode,      LayOutMode::CMode,      LayOutMode::CMode};
    static constexpr std::array<LayOutOddEven, PosTypes> _fishPosOddEvenArray{
        LayOutOddEven::Even, LayOutOddEven::Odd,  LayOutOddEven::Even, LayOutOddEven::Odd,
        LayOutOddEven::Even, LayOutOddEven::Even, LayOutOddEven::Odd};
    static constexpr std::array<int, PosTypes> _fishPosCount{2, 3, 4, 1, 2, 2, 3};
    /// The layout ids are the arrangements, in order.
    const std::map<uint32_t, FishPosType> _fishBookTypeDict{{0, FishPosType::TwoFish},   {1, FishPosType::ThreeFish},
                                                            {2, FishPosType::FourFish},  {3, FishPosType::OneFishC},
                                                            {4, FishPosType::TwoFishC},  {5, FishPosType::TwoFishCSP},
                                                            {6, FishPosType::ThreeFishC}};
    FishBookUIParam::FishBookPageData* _page = nullptr;
    ArcadeFishbookCategoryId _fishBookCategoryId = ArcadeFishbookCategoryId::Invalid;
    ButtonUIBase::ClickListener _buttonCallback;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
