#pragma once

#include <array>

#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;

/// The links tab: five buttons that open the game's pages outside it in the device's browser. The addresses are
/// settings `linkOfficialUrl`, `linkInfoUrl`, `linkGoodsUrl`, `linkVideoUrl` and `linkChatUrl`. The medal counter
/// leaves while it shows.
class HomeHPLinkUI final : public HomeScreenBaseUI {
public:
    static constexpr int LinkCount = 5;

    HomeHPLinkUI() : HomeScreenBaseUI(HomeScreenType::FishingInfo) {}

    void startIn() override;
    void startOut() override;
    bool isStay() const override { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);

    std::array<Ref<ButtonUI>, LinkCount> _buttons;
    Ref<FwRichTextUI> _descriptionText;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Action _callback;
};

/// The address of link `index` from the settings; empty when it has none.
std::string homeLinkAddress(int index);

}  // namespace tide
