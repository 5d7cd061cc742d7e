#pragma once

#include <array>
#include <optional>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwTextUI;
class FwTextUIBase;
class HomeBookDetailUI;
struct AppHomeBookCtrlMessage;
struct AppTutorialWayBackMessage;

/// The stage's name on a fish's detail page.
class HomeBookDetailStageUI final : public FwUIBase {
public:
    void startIn(std::string_view stageName);
    void startOut() { setSceneObjectActive(false); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<FwTextUIBase> _stageText;
};

/// What lies behind a fish's detail page, on the main canvas under the 3D fish. It hides itself as the page goes.
class HomeBookDetailBgUI final : public FwUIBase {
public:
    void startIn() { setSceneObjectActive(true); }
    void startOut() { setSceneObjectActive(false); }

private:
    void processAwake() override;
    void processInitialize() override;
    void callbackHomeBookCtrlMessage(AppHomeBookCtrlMessage& message);
};

/// A caught fish's own page over the open book: the fish in 3D, its caption and info, the stage's name, and two
/// buttons. Back closes the page; Zoom lets the player turn the fish with a finger and zoom it with two. Opening a
/// fish's page clears its "new" mark.
class HomeBookDetailLayoutUI final : public FwAnimUIBase {
public:
    static constexpr std::string_view PICTUREBOOK_LIGHT_NAME = "PicturebookLight";
    static constexpr std::string_view VIEWFISH_LIGHT_NAME = "ViewFishLight";
    static constexpr float WAIT_VIEWERIN_TIME = 1.0f / 6;
    /// The front camera's field of view while the page is open, and after it has closed.
    static constexpr float OpenFieldOfView = 40;
    static constexpr float ClosedFieldOfView = 20;

    TIDE_MEMBER_ENUM(ButtonId, int32_t, Back, Zoom, Count);
    TIDE_MEMBER_ENUM(TextType, int32_t, Rotate, Scale, Count);

    /// Opens the page on the fish in that slot of the spread; `stageLabel` names the stage's text.
    void startIn(FishBookUIParam::FishBookPageData& pageData, int slot, std::string_view stageLabel);
    void startOut();
    bool startViewer();
    void startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot);
    void startChange(FishBookUIParam::FishBookPageData& pageData, int slot);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isChange() const { return _stateCtrl.checkCurrentState(State::Change); }
    bool isViewer() const { return _stateCtrl.checkCurrentState(State::Viewer); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void setText(TextType type, std::string_view text);
    /// Clears the fish's "new" mark, in the save and in the spread.
    void updateSaveData(FishBookUIParam::FishBookPageData& pageData, int slot);
    void setDetailBackKey();
    void setViewerBackKey();
    void setupViewFishLight();
    void removeViewFishLight();
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);

    Ref<HomeBookDetailUI> getDetailUI() const { return _detailUI; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Change, ViewerIn, Viewer, ViewerOut, Out, End };
    enum class AnimId { In, Out, InDetail, OutDetail, InView, OutView };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateViewerIn();
    void stateViewerOut();
    void closeByBack();
    void leaveViewerByBack();
    void onWayBack(AppTutorialWayBackMessage& message);

    Ref<HomeBookDetailUI> _detailUI;
    std::array<Ref<ButtonUI>, toIndex(ButtonId::Count)> _buttons;
    Ref<HomeBookDetailStageUI> _fishBookStageUI;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _waitTimer;
    /// The spread of the open fish, which is the open book's own, so that the "new" mark clears there too.
    FishBookUIParam::FishBookPageData* _pageData = nullptr;
    int _effectNumber = 0;
};

}  // namespace tide
