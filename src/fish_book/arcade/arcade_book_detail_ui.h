#pragma once

#include <array>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "ui/ui_def.h"

namespace tide {

class FishBookDetailBGUI;
class FishBookDetailCaptionUI;
class FishBookDetailInfoUI;
class HomeBookFishUnitUI;

/// A caught fish in the pad-driven book: its 3D model between the caption and the info card, over a backdrop that
/// stands on the main canvas while it is open. The book moves it from fish to fish; X opens the viewer, in which the
/// pad turns and zooms the model.
class FishBookDetailUI final : public FwAnimUIBase {
public:
    static constexpr float WAIT_VIEWERIN_TIME = 1.0f / 6;
    static constexpr float OPEN_FIELD_OF_VIEW = 40;    ///< The front camera's, while the detail is open.
    static constexpr float CLOSED_FIELD_OF_VIEW = 20;  ///< And once it has closed.
    enum class AnimId { In0, Out0, In1, Out1 };
    enum class PrefabType { FishUnit, Info, DetailBG, Count };
    enum class PosObjType { FishUnit, Info, DetailBG, Count };

    void startIn(FishBookUIParam::FishBookPageData& pageData, int slot);
    void startChange(FishBookUIParam::FishBookPageData& pageData, int slot);
    void startOut();
    /// False unless the model has grown in.
    bool startViewer();
    void startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isChange() const { return _stateCtrl.checkCurrentState(State::Change); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Ref<HomeBookFishUnitUI> getFishUnit() const { return _fishBookFishUnitUI; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Change, ViewerIn, Viewer, ViewerOut, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateViewerIn();
    void stateViewerOut();
    void stateOut();
    void fillPanels(const FishBookUIParam::FishBookPageData& pageData, int slot);
    void showFish(FishBookUIParam::FishBookPageData& pageData, int slot);
    /// What the pad does, said by the bottom guide and by the screen's own lines.
    enum class GuideType { Detail, Viewer, Count };
    void guideIn(UIDef::BottomGuidePreset preset);
    void guideOut();
    void showGuide(GuideType shown);

    Ref<FishBookDetailCaptionUI> _fishBookDetailCaptionUI;
    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<HomeBookFishUnitUI> _fishBookFishUnitUI;
    Ref<FishBookDetailInfoUI> _fishBookDetailInfoUI;
    Ref<FishBookDetailBGUI> _fishBookDetailBGUI;
    std::array<Ref<SceneObject>, static_cast<size_t>(GuideType::Count)> _guideObjects;
    FwTimer _waitTimer;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
