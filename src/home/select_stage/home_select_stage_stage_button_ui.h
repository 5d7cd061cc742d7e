#pragma once

#include <array>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "messages/home/stage_info.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class FwTextUIBase;
class HomeSelectStageNewFishIconUI;
class Image;
class Sprite;
class TreasureDoorUI;
class FwParticle;
struct AppHomeLayoutButtonsMessage;
struct AppHomeWorldModelCtrlMessage;
struct AppMobileTutorialCanvasCtrlMessage;
struct AppMobileTutorialUIMessage;

/// The large button of the stage in the centre: its picture, whether it can be played and what opens it, how much of
/// its book has been caught, the best score with its grade, and the player's place on its board. Pressing it starts a
/// play of that stage; it is the only thing in home that does. During the first tutorial it carries the guide's hand.
class HomeSelectStageStageButtonUI final : public AppAnimUIBase {
public:
    enum class TextType {
        FishNum,
        NotOpen,
        HighScoreTitle,
        HighScore,
        RankingTitle,
        Ranking,
        Tap01,
        Tap02,
        FishComplete,
        Question,
        OutOfRanking,
        Count
    };
    enum class ActiveState { Active, Inactive, Treasure, Count };
    enum class BookState { Active, Inactive, Complete, Treasure, Count };
    enum class BookIconState { Normal, Complete, Count };
    enum class AnimId { In, Unlock, Out };
    enum class State { In, Stay, Out, End };

    /// Shows a stage, and moves the tutorial's hand when asked.
    void updateStageInfo(const StageInfo& info, bool isupdatehandicon);
    void setStage(const StageInfo& info) { updateStageInfo(info, false); }
    const StageInfo& getStageInfo() const { return _info; }

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Ref<ButtonUI> getButton() const { return _button; }
    bool isEnableButton() const { return _enableButton; }

    // Its words; a missing text is skipped.
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool isActive);
    void setTextColor(TextType type, Color color);
    bool isTextActive(TextType type) const;
    const std::string& getText(TextType type) const;
    bool isTextUIReady() const;

    int getStageLevelFishMax() const;

    // The tutorial's hand.
    bool isShowHandIcon() const;
    void showHandIcon();
    void hideHandIcon();

    /// The press; the screen calls it too, for a double tap on the centre panel.
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void updateStageImage();
    void updateBook();
    void updateHighScore();
    void updateRanking();
    void updateOthers(bool isupdatehandicon);
    Ref<FwTextUIBase> textUI(TextType type) const;
    static void setSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);
    static void setActive(const Ref<SceneObject>& object, bool isActive);
    void liftToTutorial();
    void putBackFromTutorial();

    void callbackWorldModelCtrlMessage(AppHomeWorldModelCtrlMessage& message);
    void callbackLayoutButtonsMessage(AppHomeLayoutButtonsMessage& message);
    void callbackTutorialCanvasCtrlMessage(AppMobileTutorialCanvasCtrlMessage& message);
    void callbackTutorialUIMessage(AppMobileTutorialUIMessage& message);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<ButtonUI> _button;
    Ref<Image> _imageStage;
    Ref<Image> _imageBg;
    Ref<SceneObject> objToneDown;
    Ref<FwPlayableAnimator> _animatorBorder;
    Ref<Image> _imageFishBoard;
    Ref<Image> _imageFishIcon;
    Ref<Image> _imageHighScoreBoard;
    Ref<Image> _imageHighScoreRank;
    Ref<Image> _imageRankingBoard;
    Ref<Image> _imageLine;
    Ref<FwPlayableAnimator> _animatorTapStart;
    Ref<Image> _imageTap01;
    Ref<Image> _imageTap02;
    std::vector<Ref<Sprite>> _spritesStage;
    Ref<Sprite> _spriteLock;
    std::array<Ref<Sprite>, toIndex(ActiveState::Count)> _spritesBg;
    std::array<Ref<Sprite>, toIndex(BookState::Count)> _spritesFishBorad;
    std::array<Ref<Sprite>, toIndex(BookIconState::Count)> _spritesFishIcon;
    std::array<Ref<Sprite>, toIndex(ActiveState::Count)> _spritesHighScoreBoard;
    std::vector<Ref<Sprite>> _spritesHighScoreRank;
    Color _colorActive{1, 1, 1, 1};
    Color _colorInactive{0.83137256f, 0.83137256f, 0.83137256f, 1};
    std::array<Ref<Sprite>, toIndex(ActiveState::Count)> _spritesRankingBoard;
    Color _colorLineActive{0, 1, 0.92156863f, 1};
    Color _colorLineInactive{0.83137256f, 0.83137256f, 0.83137256f, 1};
    Color _colorLineTreasure{0.98039216f, 1, 0, 1};
    std::array<Ref<Sprite>, 2> _spritesTap01;
    Ref<HomeSelectStageNewFishIconUI> _iconNewFish;
    int _reliefMedalNum = 2;

    FwStateSimpleController<State> _stateCtrl{State::End};
    StageInfo _info;
    bool _enableButton = false;
    bool _showGuide = false;
    bool _isLifted = false;
};

/// The first step of the treasure stage's opening: the door of the plays opens over home.
class HomeSelectStageTreasureDoorUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Out };
    enum class State { In, Stay, Out, End };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<TreasureDoorUI> _doorUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The second step: the words that the treasure stage is open, with a burst of sparkles. They stay three seconds.
class HomeSelectStageTreasureTextUI final : public FwAnimUIBase {
public:
    enum class AnimId { In };
    enum class State { In, Stay, Out, End };

    void startIn();
    void startOut() { _stateCtrl.changeState(State::Out); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<FwParticle> _particle;
    FwStateSimpleController<State> _stateCtrl{State::End};
    float _waitTimer = 3.0f;
};

}  // namespace tide
