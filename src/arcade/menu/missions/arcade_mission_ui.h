/*
 * Runs the arcade's mission menu as a screen with a scrolling list inside it, and a row type that
 * shows one mission. Control goes down when the screen starts the list with a mission group, and
 * comes back up through the cancel, select and decide callbacks. The screen and the list each have
 * a state controller of their own, stepped from processUpdate and resting in End at first. Both
 * work on the same mission data: the screen holds the groups, and the list keeps a bare pointer to
 * one of them.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "arcade/menu/main/arcade_main_menu_widgets.h"
#include "arcade/menu/missions/arcade_mission_param.h"
#include "framework/script/fw_state_controller.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/fish_sprite_loader.h"
#include "ui/lists/button_ui_scroll.h"

namespace tide {

// Declared but not included, because this header uses these classes just as Ref handles. Code that
// calls their members has to include their own headers.
class ArcadeMissionCardUI;
class ArcadeMissionClearUI;
class FwTextUIBase;
class Image;
class ItemIconUI;
class MenuScrollbarUI;
class MenuSelectArrowUI;
class Sprite;

/// One row of the mission list: what the mission asks, its count against its target, its gauge and its reward.
class ArcadeMissionListButtonUI final : public CursorButtonUI {
public:
    void initScript() {}
    // The parameter is const, so a row reads the mission and cannot change it through this
    // reference.
    void setMissionButton(const MissionParamBase& param);

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;

    Ref<FwTextUIBase> _missionTitle;
    Ref<FwTextUIBase> _curAchievement;
    Ref<FwTextUIBase> _maxAchievement;
    Ref<Image> _gaugeImage;
    std::array<Ref<Sprite>, 2> _gaugeSprites;
    Ref<Image> _rewardImage;
    std::array<Ref<Sprite>, 2> _rewardSprites;
    Ref<SceneObject> _clearedObject;
    Ref<SceneObject> _receivedObject;
    Ref<SceneObject> _itemIconPrefab;
    Ref<SceneObject> _itemIconPos;
    Ref<ItemIconUI> _itemIconUI;
};

/// The missions of one stage family, in a list that scrolls: paid ones last. Deciding one that is to be paid hands it
/// to the owner. In a layout: `{use: "layouts/arcade_menu/mission_list"}`.
class ArcadeMissionListUI final : public FwAnimUIBase {
public:
    // In, Select, Decide and Out have a state method below; MissionClear and End have none.
    // endMissionClear() is the call the owner has for the MissionClear step.
    enum class State { In, Select, Decide, MissionClear, Out, End };
    enum class AnimId { In, Out };
    // Count must stay last, since it sizes the array of the same kind: with Scrollbar alone it is
    // 1. A new kind goes before it.
    enum class PrefabType { Scrollbar, Count };
    enum class PosObjType { Scrollbar, Count };
    enum class TextType { CategoryName, Count };
    enum class Mode { Arcade, ArcadeFishing };
    using ParamCallback = Callback<void(ArcadeMissionParam&)>;

    // Cancelling carries no mission. Selecting and deciding pass one by a reference that is not
    // const, so the receiver can change the mission itself.
    void initScript(Callback<void()> callbackCancel, ParamCallback callbackSelect, ParamCallback callbackDecide,
                    Mode mode);
    // The group is not owned and has to stay alive while the list uses it.
    void startIn(ArcadeMissionParamGroup* group, bool isScrollPosContinue);
    void startOut();
    // Also true before the first startIn(), because the controller begins in End.
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    void endMissionClear();
    void setText(TextType type, std::string_view text);
    /// Claims the selected mission when it is to be paid; a beep otherwise.
    void decideMission();

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn();
    void stateSelect();
    void stateDecide();
    void stateOut();
    void showBottomGuide() const;

    void callbackSelect(Ref<ButtonUIBase> button, int index);
    void callbackClick(Ref<ButtonUIBase> button, int index);
    void callbackUpdate(Ref<ButtonUIBase> button, int index);
    // Scroll events and new rows need no work here, so these two handlers are empty.
    void callbackScrollEvent(ButtonUIScroll::ScrollEvent) {}
    void callbackInstantiated(Ref<ButtonUIBase>) {}
    ArcadeMissionParam* paramAt(int index) const;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<ButtonUIScroll> _buttonScroll;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MenuScrollbarUI> _scrollbarUI;
    Callback<void()> _callbackCancel;
    ParamCallback _callbackSelect;
    ParamCallback _callbackDecide;
    ArcadeMissionParamGroup* _missionParamGroup = nullptr;  ///< The screen's.
    Mode _mode = Mode::Arcade;
};

/// The mission menu: the stage families that are open, then the missions of the one chosen with their card, and
/// the payment of a cleared one. A sub-menu of the arcade menu, and a screen of its own for developers.
/// In a layout: `{use: "layouts/arcade_menu/missions"}`.
class ArcadeMissionUI final : public ArcadeMainMenuContentUIBase {
public:
    // MissionListIn, MissionSelect and End have no state method below. While a mission is being
    // chosen, the list runs its own states and reports through the callbackMission methods.
    enum class State {
        StageSelectIn,
        StageSelect,
        StageDecide,
        StageSelectOut,
        MissionListIn,
        MissionSelect,
        MissionClear,
        MissionListOut,
        Out,
        End
    };
    // The numbering differs from PosObjType, which has no place for the row button: Mission is 3
    // here and 2 there. An index of one enum must not be used with the other's array, which is why
    // instantiate() takes both.
    enum class PrefabType { SelectArrow, MissionList, MissionListButton, Mission, MissionClear, Count };
    enum class PosObjType { SelectArrow, MissionList, Mission, MissionClear, Count };
    static constexpr int OutlineCount = ArcadeMissionParamGroup::OutlineCount;

    void initScript(bool isFishing) { _isFishing = isFishing; }
    // Replaces the whole set, so a pointer taken from the old one, such as the list's group, must
    // be fetched again afterwards.
    void forceUpdateParameter() { _missionParamGroups = ArcadeMissionParamGroup::createParamAllCategory(); }
    void startIn() override;
    void startOut() override;
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    bool existsMissionCleared() const;
    // Open families are numbered without gaps: with outlines 0, 2 and 5 open, index 1 means
    // outline 2 and index 3 has no family.
    int getOpendCount() const;
    /// The outline of the index-th open family, or -1.
    int convIndexToOpendGroupIndex(int index) const;
    ArcadeMissionParamGroup* getDecidedMissionParamGroup() const;

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    template <class T>
    Ref<T> instantiate(PrefabType prefab, PosObjType place);

    void stateStageSelectIn();
    void stateStageSelect();
    void stateStageDecide();
    void stateStageSelectOut();
    void stateMissionClear();
    void stateMissionListOut();
    void stateOut();
    void decideStage();
    void showBottomGuide() const;
    ArcadeMissionParamGroup* groupOfButton(int index) const;

    void callbackStageSelect(Ref<ButtonUIBase>, int) {}
    void callbackStageClick(Ref<ButtonUIBase> button, int index);
    void callbackStageUpdate(Ref<ButtonUIBase> button, int index);
    void callbackStageScrollEvent(ButtonUIScroll::ScrollEvent event);
    void callbackMissionCancel();
    // Has the signature of the list's ParamCallback, as callbackMissionDecide() does, so both can
    // be handed to the list's initScript().
    void callbackMissionSelect(ArcadeMissionParam& param);
    void callbackMissionDecide(ArcadeMissionParam& param);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<ButtonUIScroll> _stageButtonScroll;
    Ref<ArcadeMissionListUI> _missionListUI;
    Ref<ArcadeMissionCardUI> _missionCardUI;
    Ref<MenuSelectArrowUI> _menuSelectArrowUI;
    Ref<ArcadeMissionClearUI> _missionClearUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
    // A position among the stage buttons, not an outline; -1 while none is decided.
    int _decideStageButtonIndex = -1;
    ArcadeMissionParamGroup::AllCategories _missionParamGroups;
    // One slot for each outline, freed with the screen. A slot is null until a loader is put in
    // it.
    std::array<std::unique_ptr<FishSpriteLoader>, OutlineCount> _fishSpriteLoaders;
    bool _isFishing = false;
};

}  // namespace tide
