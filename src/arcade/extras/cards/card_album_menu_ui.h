#pragma once

#include <array>

#include "arcade/extras/cards/card_album_param.h"
#include "fish_book/model/picturebook_model.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "ui/lists/button_ui_scroll.h"

namespace tide {

class CanvasGroup;
class CardAlbumUI;
class MenuSelectArrowUI;

/// The arcade menu's backdrop, which blurs under a sub-menu and clears again on the way back.
class ArcadeBGUI final : public FwAnimUIBase {
public:
    static constexpr float CHANGE_TIME = 0.5f;
    enum class BGType { Normal, Blur };

    void startIn();
    void startBGChange();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isChanging() const { return _stateCtrl.checkCurrentState(State::Change); }
    /// The look it has, or has until a change under way ends.
    BGType getBGType() const { return _currentBgType; }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, Change, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateChange();

    Ref<CanvasGroup> _canvasGroup;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _changeTimer;
    BGType _currentBgType = BGType::Normal;
    float _currentAlphaValue = 0;
    float _targetAlphaValue = 0;
};

/// The card album: a list of the packs with how many of each are collected, and the 3D album that opens on the
/// chosen pack's first pocket.
class CardAlbumMenuUI final : public FwAnimUIBase {
public:
    enum class PrefabType { Album, SelectArrow, Count };
    enum class PosObjType { Album, SelectArrow, Count };

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State {
        In,
        StageSelect,
        StageSelectOut,
        AlbumReady,
        AlbumOpen,
        AlbumView,
        AlbumClose,
        StageSelectIn,
        Out,
        End
    };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void callbackButtonSelect(Ref<ButtonUIBase>, int) {}
    void callbackButtonClicked(Ref<ButtonUIBase> button, int index);
    void callbackButtonUpdate(Ref<ButtonUIBase> button, int index);
    void callbackScrollEvent(ButtonUIScroll::ScrollEvent event);
    void decide();
    /// The board under the list's rows goes and comes with them.
    void showListBoard(bool isShown);
    void showList();

    void stateIn();
    void stateStageSelect();
    void stateStageSelectOut();
    void stateAlbumReady();
    void stateAlbumOpen();
    void stateAlbumView();
    void stateAlbumClose();
    void stateOut();

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<ButtonUIScroll> _buttonScroll;
    Ref<SceneObject> _listBoard;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MenuSelectArrowUI> _selectArrowUI;
    Ref<CardAlbumUI> _cardAlbumUI;
    PicturebookModelLoader _pictureBookLoader;
    Ref<CardalbumModel> _pictureBookModel;
    CardAlbumParam _album;
    int _decideButtonIndex = -1;
};

}  // namespace tide
