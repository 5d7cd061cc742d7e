#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/screen_enums.h"
#include "data/sound/mw_sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/shown_panel_ui.h"

namespace tide {

class FwTextUIBase;
namespace Popups {
class PopupResult;
}

/// One row of the pad's settings list: which setting, its name, and its value when the list opened.
class OptionSettingItemParam {
public:
    OptionSettingItemParam(OptionSettingType settingType, std::string settingName, int initValue)
        : _settingType(settingType), _settingName(std::move(settingName)), _initValue(initValue) {}

    OptionSettingType getSettingType() const { return _settingType; }
    const std::string& getSettingName() const { return _settingName; }
    int getInitValue() const { return _initValue; }
    /// Reads the value from the save again.
    void updateParam();

    /// One for each setting, in their order, with its name and its stored value.
    static std::vector<std::shared_ptr<OptionSettingItemParam>> createParams();
    static void updateParams(const std::vector<std::shared_ptr<OptionSettingItemParam>>& params);

private:
    OptionSettingType _settingType;
    std::string _settingName;
    int _initValue;
};

/// A volume's bar, as wide as the volume.
class OptionSettingSelectSliderUI final : public ShownPanelUI {
public:
    static constexpr float MAX_SLIDER_WIDTH = 600.0f;

    void setSliderRatio(float ratio);

    void describe(Fields& fields) override;

private:
    Ref<SceneObject> _sliderHandleParentObj;
    Ref<SceneObject> _sliderHandleObj;
};

/// One of the two choices of the vibration row, lit or not.
class OptionSettingSelectOnOffUI final : public ShownPanelUI {
public:
    enum class TextType { buttonNameForOff, buttonNameForOn, Count };
    enum class ButtonType { Off, On, Count };

    void initScript(std::string name) { _buttonName = std::move(name); }
    /// Shows that look and hides the other.
    void changeButtonType(ButtonType type);
    void setText(TextType type, const std::string& text);

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, toIndex(ButtonType::Count)> _buttonObjects;
    std::string _buttonName;
};

/// One row: its name, lit while the cursor is on it, and a volume's bar or the vibration's two choices.
class OptionSettingItemUI final : public FwAnimUIBase {
public:
    enum class ItemType { Slider, OnOffButton, Count };
    enum class TextType { ItemNameOff, ItemNameOn, Count };
    static constexpr std::array SELECT_COUNTS{101, 2};
    static constexpr std::array SELECT_ADD_VALUE{10, 1};

    /// Before the row has loaded; later calls are ignored.
    void initScript(std::shared_ptr<OptionSettingItemParam> param);
    void startIn();
    void startOff();
    void startSelect();
    void startOn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// One step back or on: a volume stops at 0 and 100, the vibration goes round. Answers whether the value moved,
    /// by a whole step or by part of one.
    bool nextSelectValue(bool isBack, int& value, float& ratio);
    void setSelectValue(int value, float& ratio);
    int getSelectValue() const { return _selectValue.getIndex(); }
    float getSelectValueRatio() const;
    void updateDisp();
    void setText(TextType type, const std::string& text);
    OptionSettingType getSettingType() const;
    /// Reads the stored value again and shows it.
    void reloadValue();

    template <class T>
    Ref<T> instantiate(int prefab, int posObject) {
        return FwUIManager::Instance()->instantiate<T>(_prefabs[prefab], _posObjects[posObject]);
    }

    void describe(Fields& fields) override;

private:
    enum class PrefabType { Slider, OnOffButton, Count };
    enum class PosObjType { Select, Count };
    enum class State { Off, Select, On, End };
    enum class AnimId { Off, Select, On };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    ItemType _itemType = ItemType::Slider;
    Ref<OptionSettingSelectSliderUI> _sliderUI;
    std::array<Ref<OptionSettingSelectOnOffUI>, 2> _onOffUIs;
    FwIndex _selectValue{SELECT_COUNTS[0], false};
    std::shared_ptr<OptionSettingItemParam> _settingItemParam;
};

/// The settings list for the pad: music, effects, voices and vibration. Up and down choose a row, left and right
/// change it (heard at once), X puts every row back to its default, decide keeps the changes and asks for a save,
/// cancel leaves; with changes, a question first asks whether to drop them.
class OptionSettingUI final : public FwAnimUIBase {
public:
    static constexpr float DECIDED_TIME = 0.5f;

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// The row that the cursor is on.
    int getSettingIndex() const { return _settingIndex.getIndex(); }

    template <class T>
    Ref<T> instantiate(int prefab, int posObject) {
        return FwUIManager::Instance()->instantiate<T>(_prefabs[prefab], _posObjects[posObject]);
    }

    void describe(Fields& fields) override;

private:
    enum class PrefabType { SettingItem, Count };
    enum class PosObjType { SettingItemBGM, SettingItemSE, SettingItemVOICE, SettingItemVIB, Count };
    enum class State { In, Selecting, SelectingCancel, SelectingDecided, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSelecting();
    void stateSelectingCancel();
    void stateSelectingDecided();

    void moveCursor(int step);
    void nextSelectValue(bool isBack);
    void updateSelectValue(OptionSettingType type, int value, float ratio);
    void resetSettings();
    void saveSelectValue();
    void leave();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<OptionSettingItemUI>, toIndex(PosObjType::Count)> _settingItemUIs;
    FwIndex _settingIndex{true};
    int _out_currentSelectValue = 0;
    float _out_currentSelectValueRatio = 0;
    SoundHandle _seHandleId;
    SoundHandle _voiceHandleId;
    bool _isSettingChanged = false;
    std::shared_ptr<Popups::PopupResult> _popupResult;
    FwTimeWaiter _timeWaiter;
};

}  // namespace tide
