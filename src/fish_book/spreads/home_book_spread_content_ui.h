#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/home/home_book_messages.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/fish_sprite_loader.h"

namespace tide {

class HomeBookSpreadPosUI;

/// The fish of a spread: one page panel a side, or one centred page, made from the page layouts' templates, and the
/// book's fish pictures, which it loads and hands to the units. A page turn makes the pages anew.
class HomeBookSpreadContentUI final : public FwAnimUIBase {
public:
    enum class BookPosType { Left, Right, Center, Count };
    enum class FishPosType { TwoFish, ThreeFish, FourFish, OneFishC, TwoFishC, TwoFishCSP, ThreeFishC, Count };
    enum class LayOutMode { NormalMode, CMode };

    /// The page arrangement of a layout id; none for an id that no template serves.
    static std::optional<FishPosType> posTypeOf(ArcadeFishbookLayoutId id);
    static bool isCentred(FishPosType type) { return type >= FishPosType::OneFishC; }
    static int fishCount(FishPosType type);

    void loadStart(ArcadeFishbookCategoryId stageId, FishBookUIParam::FishBookPageData& page,
                   ButtonUIBase::ClickListener listener);
    void startOut();
    void refreshTexts();
    bool isLoaded() const { return _stateCtrl.checkCurrentState(State::End); }
    bool addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list);
    bool getMedalPos(FishId fishId, Vec3& position);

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

    std::array<Ref<SceneObject>, static_cast<size_t>(BookPosType::Count)> _fishPosObjects;
    std::array<Ref<SceneObject>, static_cast<size_t>(FishPosType::Count)> _fishBookPosPrefabs;
    std::array<Ref<HomeBookSpreadPosUI>, 2> _fishBookSpreadPosUis;
    LayOutMode _layOutMode = LayOutMode::NormalMode;
    std::optional<FishPosType> _fishBookPosTypeL;
    std::optional<FishPosType> _fishBookPosTypeR;
    FishSpriteLoader _spriteLoader;
    FishBookUIParam::FishBookPageData* _page = nullptr;
    ButtonUIBase::ClickListener _buttonCallback;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
