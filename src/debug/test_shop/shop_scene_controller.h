#pragma once

#include <array>
#include <vector>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "ui/panels/shown_panel_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class ButtonUILayoutScroll;
class FwTextUIBase;

/// A test dialog: a line that names the element that opened it, and a button that closes it.
class ShopMenuDialogTest final : public ShownPanelUI {
public:
    void initScript() {}
    /// Shown, whatever its state: its own button hides it without a change of state.
    bool isShown() const { return isSceneObjectActive(); }
    void setElementId(int eId);
    void callbackClickedShopMenuButton(uint32_t buttonId, Ref<ButtonUIBase> button);

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    void processUpdate() override;

    Ref<ButtonUI> _buttonUIScroll;
    Ref<FwTextUIBase> _text;
    FwAssetRequestPack _assetRequestPack;
};

/// The test shop: a list with one entry that leads home, and five numbered element buttons stacked in the middle,
/// each opening a dialog of its own. A finger taps them; the pad steps the element buttons up and down and opens one
/// with A, and Left and Right move between the elements and the list. The back key, or B, goes home.
class ShopSceneController final : public FwSceneControllerBase {
public:
    enum class ResType { CmnButton, Dialog, Count };
    enum class DebugButtonType { Home };
    enum class State { Shop, Transition, End };

    static const std::array<FwResourceLoadData, toIndex(ResType::Count)> ResourceDatas;
    static constexpr int _testButtonCount = 5;
    /// Where the first element button stands, and how far below it each next one does.
    static constexpr float ELEMENT_TOP = 100;
    static constexpr float ELEMENT_STEP = 100;
    static constexpr float ELEMENT_SCALE = 0.75f;

    void initSceneController() {}
    void callbackMaskOutEnded() override { FwSceneControllerBase::callbackMaskOutEnded(); }
    void initializeButtonUIScroll();
    void callbackDecidedButton(Ref<ButtonUIBase> button, int contentsIndex, int buttonIndex);
    void callbackClickedShopMenuButton(uint32_t buttonId, Ref<ButtonUIBase> button);
    template <class T>
    Ref<T> instantiateUIByMainAsset(ResType type, CanvasType canvas) const {
        return _assetRequestPack.instantiateUIByMainAsset<T>(toIndex(type), canvas);
    }

    bool isLeaving() const { return _stateCtrl.checkCurrentState(State::Transition); }
    const std::array<Ref<ShopMenuDialogTest>, _testButtonCount>& getDialogs() const { return _dialogs; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void goHome();
    void updatePad();
    /// The pad's choice moves between the list and the element buttons; the list hears the pad only while it has it.
    void focusList(bool isOnList);
    Ref<ShopMenuDialogTest> openDialog() const;

    Ref<ButtonUILayoutScroll> _buttonUIScroll;
    /// The backdrop and the list, which the scene brings and the controller sets on the main canvas.
    Ref<SceneObject> _stage;
    std::array<Ref<ButtonUI>, _testButtonCount> _elementButtons;
    std::array<Ref<ShopMenuDialogTest>, _testButtonCount> _dialogs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwAssetRequestPack _assetRequestPack;
    /// The element button that the pad stands on.
    int _elementIndex = 0;
    bool _isListFocused = false;
};

}  // namespace tide
