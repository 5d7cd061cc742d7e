#pragma once

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FishBookDetailCaptionUI;
class FishBookDetailInfoUI;
class HomeBookFishUnitUI;
struct FwTouchMessage;

/// The fish on its detail page: its 3D model in its view box, with the caption and the info panel beside it. In the
/// viewer the panels step aside, one finger turns the fish and two fingers (or the wheel) zoom it.
class HomeBookDetailUI final : public FwAnimUIBase {
public:
    static constexpr std::string_view PICTUREBOOK_LIGHT_NAME = "PicturebookLight";
    static constexpr std::string_view VIEWFISH_LIGHT_NAME = "ViewFishLight";
    static constexpr float WAIT_VIEWERIN_TIME = 1.0f / 6;
    static constexpr float SCALE_COEFF = 0.5f;  ///< Zoom per unit of change in the fingers' distance ratio.

    void startIn(const FishBookUIParam::FishBookPageData& pageData, int slot);
    void startOut();
    /// False while the fish is not yet shown.
    bool startViewer();
    void startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot);
    void startChange(const FishBookUIParam::FishBookPageData& pageData, int slot);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isChange() const { return _stateCtrl.checkCurrentState(State::Change); }
    bool isViewer() const { return _stateCtrl.checkCurrentState(State::Viewer); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// A light of its own for the fish, in place of the book's; the pad-driven book's detail uses it too.
    static void setupViewFishLight();
    static void removeViewFishLight();
    /// The zoom limits of the shown fish, from its book row.
    void setModelScaleParam();
    /// One frame of the pinch.
    void viewControl();
    bool callbackTouchMessage(const FwTouchMessage& message);

    Ref<HomeBookFishUnitUI> getFishUnit() const { return _fishUnitUI; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Change, ViewerIn, Viewer, ViewerOut, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSettle();
    void stateViewerIn();
    void stateViewer();
    void stateViewerOut();
    void onTouch(FwTouchMessage& message) { callbackTouchMessage(message); }
    void fillPanels(const FishBookUIParam::FishBookPageData& pageData, int slot);

    Ref<FishBookDetailCaptionUI> _fishBookDetailCaptionUI;
    Ref<HomeBookFishUnitUI> _fishUnitUI;
    Ref<FishBookDetailInfoUI> _fishBookDetailInfoUI;
    FwTimer _waitTimer;
    FwStateSimpleController<State> _stateCtrl{State::End};
    // The front camera as it was before the page opened.
    bool _camOrtho = false;
    Vec3 _camPos{0};
    Quat _camRot{1, 0, 0, 0};
    float _camFov = 20;
    float _camNear = 0.2f;
    bool _camActive = true;
    bool _isCameraSaved = false;
    bool _isTouch = false;
    Vec2 _prevTouchPos{0};
};

}  // namespace tide
