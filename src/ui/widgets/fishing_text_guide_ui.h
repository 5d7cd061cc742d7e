#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/menus/guide_messages.h"

namespace tide {

class FwTextUIBase;
class Image;
class Sprite;

/// The pictures of the pad's controls that a hint can show, by their place in the icon's list of sprites.
enum class FishingTextGuideType {
    None = -1,
    Button4_Left,
    Button4_Top,
    B_Press,
    LR,
    PlusMinus,
    StickPush,
    X,
    X_Small,
    Y,
    Y_Small,
    ZL,
    ZLR,
    ZR,
    A,
    B,
    Button4_Right,
    Button4_Bottom,
    Stick,
    Button4_Bottom_Hold,
    Count
};

/// One control hint: the control's picture, a second picture to alternate with (or None), and what it does.
class FishingTextGuideParam {
public:
    FishingTextGuideParam(std::string guideText, FishingTextGuideType type,
                          FishingTextGuideType alternateType = FishingTextGuideType::None)
        : _textGuideTypes{type, alternateType}, _guideText(std::move(guideText)) {}

    /// None past the second.
    FishingTextGuideType getTextGuideType(int index) const;
    const std::string& getGuideText() const { return _guideText; }

    /// The hints of a set, in the language of the moment; none for a set that is not one.
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam(TextGuideSetType setType);
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_ArcadeSingle();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_ArcadeMulti();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_StoryCastBefore();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_StoryHit();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_StoryCastAfter();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_MiniGameLineBreak();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_MiniGame04();
    static std::vector<FishingTextGuideParam> createFishingTextGuideParam_MiniGame02();

private:
    std::array<FishingTextGuideType, 2> _textGuideTypes;
    std::string _guideText;
};

/// One hint of the row: a control's picture (or two that take turns) and its caption.
class FishingTextGuideIconUI final : public FwAnimUIBase {
public:
    void setupGuide(const FishingTextGuideParam& guide);
    /// Shows it; the pictures take turns when the hint has two.
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool hasGuide() const { return _hasGuide; }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };
    enum class AnimId { Default, Change };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<FwTextUIBase> _guideTextUI;
    std::array<Ref<Image>, 2> _guideImages;
    std::vector<Ref<Sprite>> _guideSpriteRef;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FishingTextGuideParam _guideParam{"", FishingTextGuideType::None};
    bool _hasGuide = false;
};

/// A row of up to six control hints along a play's screen.
class FishingTextGuideUI final : public FwAnimUIBase {
public:
    static constexpr int MAX_GUIDE_COUNT = 6;
    static constexpr std::array GUIDE_POS_Y_ARRAY{40.0f, 140.0f, 290.0f};

    /// A set without hints leaves the row as it is.
    void changeGuideSet(TextGuideSetType setType);
    /// More hints than the row holds change nothing but the list kept.
    void setupGuide(std::vector<FishingTextGuideParam> guideParams);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    const std::array<Ref<FishingTextGuideIconUI>, MAX_GUIDE_COUNT>& getIcons() const { return _textGuideIconUIs; }

    void describe(Fields& fields) override;

private:
    enum class PrefabType { TextGuideIcon, Count };
    enum class PosObjType { TextGuideIcon0, Count };
    enum class State { Stay, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<FishingTextGuideIconUI>, MAX_GUIDE_COUNT> _textGuideIconUIs;
    std::vector<FishingTextGuideParam> _guideParams;
    /// The icons that the last list that fitted gave a hint.
    size_t _shownCount = 0;
};

}  // namespace tide
