#pragma once

#include "data/screen_enums.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

struct AppHomeScreenUICtrlMessage;

/// The base of the five tabs of home. It keeps the tab's input lock, which any panel over the tab may raise; the
/// plain form is simply there or not, and the tabs override the four states with their own animation.
class HomeScreenBaseUI : public FwAnimUIBase {
public:
    explicit HomeScreenBaseUI(HomeScreenType screenType = HomeScreenType::Invalid) : _screenType(screenType) {}

    virtual void startIn() { setSceneObjectActive(true); }
    virtual void startOut() { setSceneObjectActive(false); }
    virtual bool isEnd() const { return true; }
    virtual bool isStay() const { return true; }
    /// Whether it shows, coming in, what the player is to see first as the loading curtain over home lifts: by
    /// default, once it stays.
    virtual bool isReadyToBeSeen() const { return isStay(); }

    HomeScreenType getScreenType() const { return _screenType; }
    bool isInputLocked() const { return _prohibitInputCounter > 0; }

protected:
    void processAwake() override;

private:
    void callbackHomeScreenUICtrlMessage(AppHomeScreenUICtrlMessage& message);

    HomeScreenType _screenType;
    int _prohibitInputCounter = 0;
};

}  // namespace tide
