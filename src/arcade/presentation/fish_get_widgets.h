#pragma once

#include <array>
#include <vector>

#include "arcade/presentation/fish_get_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/ui_def.h"

namespace tide {

class FishGetClassNameUIBase;
class FwParticle;
class FwRichTextUI;
class Image;
class Sprite;
struct AppOpenGameEndPopupMessage;

/// The ribbon that takes the place of the fish's name when the catch is new to the fish book.
class FishGetNewPictureBookUI final : public FishGetUIBase {
public:
    enum class State { In, Stay, End };

    void initScript(std::string_view name);
    using FishGetUIBase::startIn;
    /// Shows the ribbon; its own clip brings it in.
    void startIn() override { show(); }
    void forceEnd() override;
    void end() { hide(); }
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn() { stateCtrl.changeState(State::Stay); }
    void stateStay() {}
    void stateEnd() {}

    Ref<FwRichTextUI> textFishNameUI;
    FwStateSimpleController<State> stateCtrl{State::End};
};

/// The card of the catch: the fish's name (or the new-kind ribbon), its weight and the medals it pays.
class FishGetCommonUI final : public FishGetUIBase {
public:
    enum class State { In, Name, Stay, EndWait, End };
    enum class AnimId { Generic_In, Generic_Out, Monster_In, Monster_Out };
    enum class AnimState { In, Out, Mission_In, Mission_Out };

    void initScript(Action callbackNameStart, UIDef::GettingMode gettingMode, int playerIndex);
    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;
    /// Goes out, and gives the seat back its mission board and skill button.
    void forceEnd() override;
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    void setAnimetion(AnimState animState);
    /// Asks the stage which stage this is.
    void checkStageId();
    void end() {}
    bool isMonsterCard() const { return isMonster; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay() {}
    void stateEnd() {}

    Ref<FwRichTextUI> medalScoreUI;
    Ref<FwRichTextUI> medalEffScoreUI;
    Ref<FwRichTextUI> medalScoreMonsterEffUI;
    Ref<FwRichTextUI> textFishNameUI;
    Ref<FwRichTextUI> textFishWeightUI;
    std::vector<Ref<SceneObject>> medalUI;
    Ref<FishGetNewPictureBookUI> pictureBookUI;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    Action callbackNameStart;
    UIDef::GettingMode gettingMode = UIDef::GettingMode::Arcade;
    int selfPlayerIndex = 0;
    FishGetParam fishGetParam;
    bool isMonster = false;
    uint32_t stageId = 0xFFFFFFFF;
};

/// The trophy behind the card, with sparkles for the grandest catches.
class FishGetCongratulationUI final : public FishGetUIBase {
public:
    enum class State { In, Stay, End };
    enum class SpriteType { NormalTamoTrophey, GreatTamoTrophey, MonsterTamoTrophey, Count };
    enum class AnimId { In, Out };
    static constexpr int particleNum = 3;

    using FishGetUIBase::startIn;
    void startIn(FishGetClassId fishGetClass);
    void playOutAnime();
    void forceEnd() override { stateCtrl.changeState(State::End); }
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    bool isPlaying() const { return isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateStay() {}
    void stateEnd() {}

    Ref<Image> tamoTrophey;
    std::array<Ref<Sprite>, toIndex(SpriteType::Count)> tamoTropheyList;
    std::array<Ref<FwParticle>, particleNum> particleList;
    FwStateSimpleController<State> stateCtrl{State::End};
};

/// The banner of a special item that came up with the catch.
class FishGetKappaItemUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void startIn();
    void startOut();
    void forceEnd();
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateStay() {}
    void stateEnd() {}

    FwStateSimpleController<State> stateCtrl{State::End};
};

/// A card that stands at a seat of its own; kept for machines with several seats.
class FishGetStationVorsyaUI final : public FishGetUIBase {
public:
    enum class State { Stay, Out, End };
    enum class AnimId { In, Out };
    enum class AnimatorType { InOut, Loop };

    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;
    void startOut();
    void forceEnd() override;
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateStay() {}
    void stateOut();
    void stateEnd() {}

    FwStateSimpleController<State> stateCtrl{State::End};
};

/// What the normal and the monster widget share: a card, a trophy, a class-name banner on the System canvas, and a stay
/// as long as the fish rests in the net.
class FishGetWidgetBase : public FishGetUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    /// `nameStart` hears when the class's name comes up, with the kind of medal burst that goes with it.
    void initScript(Callback<void(bool)> nameStart, UIDef::GettingMode mode, int playerIndex);
    void forceEnd() override;
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    /// What of the catch is on the screen now, the card and the class's banner: none once it has ended.
    std::vector<Ref<SceneObject>> getShowingParts() const;
    void addShowingParts(std::vector<Ref<SceneObject>>& parts) const;
    /// Hides the banners when the menu opens; they stand above it.
    void callbackAppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage& message);

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    /// Makes the trophy under the anchor of `congratulationPos`, on a canvas of its own below the card, and the banner
    /// from `classNamePrefab` on the System canvas at the anchor `classNamePos`.
    void makeParts(Ref<FwAnimUIBase> congratulationPrefab, Ref<SceneObject> congratulationPos,
                   Ref<FishGetClassNameUIBase> classNamePrefab, Ref<SceneObject> classNamePos);
    bool arePartsReady();
    /// Over the anchor of the banners, as the screen shows it.
    void placeBanners();
    /// Shows the widget and sets its stay by the fish's class.
    void begin(const FishGetParam& param);
    void endParts();
    virtual void stateStay();
    virtual void playPartsOut() {}
    /// The parts of the widget's own, when a catch is cut short.
    virtual void forceEndParts() {}

    void stateOut();
    void stateEnd();

    Ref<FishGetCommonUI> commonUI;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    UIDef::GettingMode gettingMode = UIDef::GettingMode::Arcade;
    int selfPlayerIndex = 0;
    Ref<FishGetCongratulationUI> congratulationUI;
    std::vector<Ref<FishGetClassNameUIBase>> classNameUIs;
    Ref<SceneObject> classNameAnchor;
    Callback<void(bool)> callbackNameStart;
};

/// The presentation of an ordinary catch.
class FishGetGenericUI final : public FishGetWidgetBase {
public:
    enum class PrefabType { NormalClassName, Congratulation, KappaItemGet, Count };
    enum class PosObjType { ClassName, Congratulation, Count };
    enum class ClassNameType { Normal, Count };

    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;
    void playPartsOut() override;
    void forceEndParts() override;

    std::array<Ref<FwAnimUIBase>, toIndex(PrefabType::Count)> prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> posObjects;
    /// Where the class's banner stands in a lesson: the guide's words rise over a catch to the banner's usual place.
    Ref<SceneObject> lessonClassNamePos;
    Ref<FishGetKappaItemUI> kappaItemUI;
};

/// The presentation of a monster: a grander card, the class held up until the end, and medals that rain down.
class FishGetMonsterUI final : public FishGetWidgetBase {
public:
    enum class PrefabType { Congratulation, MonsterClassName, Count };
    enum class PosObjType { Congratulation, ClassName, Count };
    enum class ClassNameType { Monster, Count };
    static constexpr float EFFECT_ROULETTEGETMEDEL0 = 3.0f;

    void initScript(Callback<void(bool)> nameStart, Action nameStartTime, UIDef::GettingMode mode, int playerIndex);
    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;
    void startClassNameUI(const FishGetParam& param);
    bool isClassNameEnd() const;
    void end();

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;
    void processUpdate() override;

    std::array<Ref<FwAnimUIBase>, toIndex(PrefabType::Count)> prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> posObjects;
    Action callbackNameStartTime;
    FishGetParam fishGetParam;
    FwTimer effectTimer;
    bool effectTimerEnd = true;
};

}  // namespace tide
