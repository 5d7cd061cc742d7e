#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_escape_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;

/// Where a cut-in of a given size may stand inside the safe area, in canvas units from the centre. The lower bound wins
/// when the two cross.
struct SafeAreaClamp {
    Vec2 reference;         ///< The canvas's size in units.
    Vec2 safeAreaPosition;  ///< Its lower left corner, in pixels from the bottom left.
    Vec2 safeAreaSize;
    Vec2 screenSize;

    Vec2 clamp(Vec2 position, Vec2 size) const;
};

/// Adds to a list the boards that words over the water keep off: the missions' plates, the stones, the special gauge.
/// One that is hidden takes no room. Asked every frame while words follow the float, of a list kept from frame to
/// frame.
using HudBoardList = std::function<void(std::vector<Ref<SceneObject>>& boards)>;

/// A "Hit!" cut-in, placed at the float and held inside the screen. It plays its clip once and hides.
class FishHitUIBase : public FwAnimUIBase {
public:
    enum class State { In, End };
    static constexpr float ANCHOR_MID = 0.5f;

    virtual void startIn(FishClassId fishClass, Ref<SceneObject> target);
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void updateFollowPosition();
    /// The size is the two rectangles stacked: their heights summed, the wider width.
    void setUISize(const RectTransform& first, const RectTransform& second);
    void setResetupPos(float x, float y);
    Vec3 getResetupPos() const { return {setPosX, setPosY, 0}; }
    Ref<SceneObject> getAttouchTarget() const { return attachTarget; }
    void setBoards(HudBoardList list) { boards = std::move(list); }
    /// Boards that come up just after a bite's cut-in, as the fight begins: kept off while they are still hidden.
    void setBoardsOfTheFight(HudBoardList list) { fightBoards = std::move(list); }

protected:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    virtual void stateIn();
    virtual void stateEnd() {}
    /// Measures, then keeps the cut-in inside the safe area. A line `below` the two adds its height.
    void placeInsideScreen(Ref<SceneObject> first, Ref<SceneObject> second, Ref<SceneObject> below = nullptr);
    /// Moves the cut-in, as little as will do, so that what it shows crosses no board. The `drifting` part moves
    /// up and down in its clip, and is measured over the whole of its way.
    void keepOffTheBoards(const Ref<SceneObject>& drifting = nullptr);

    FwStateSimpleController<State> stateCtrl{State::End};
    Ref<SceneObject> attachTarget;
    float width = 0;
    float height = 0;
    float setPosX = 0;
    float setPosY = 0;
    HudBoardList boards;
    HudBoardList fightBoards;
};

/// A cut-in lettered by the class of the fish: two rows of images take the class's sprites, and a text names the
/// class. The icon and the "Hit!" give its size.
class FishHitLetteredUIBase : public FishHitUIBase {
public:
    void startIn(FishClassId fishClass, Ref<SceneObject> target) override;

protected:
    /// A row of images and the sprites they take, one for each class that the cut-in letters.
    struct LetterRow {
        std::vector<Ref<Image>> images;
        std::vector<Ref<Sprite>> sprites;
    };
    struct Lettering {
        int clip = 0;
        size_t sprite = 0;
    };

    /// `hidesUnlettered`: an image with no sprite for the class is hidden rather than left empty.
    explicit FishHitLetteredUIBase(bool hidesUnlettered) : _hidesUnlettered(hidesUnlettered) {}
    /// None for a class that this cut-in does not show: it is then placed and named, and plays nothing.
    virtual std::optional<Lettering> findLettering(FishHitClassId hitClass) const = 0;
    /// The lettering of a kind's own clip and sprite.
    template <class AnimTexPack>
    static std::optional<Lettering> toLettering(const std::optional<AnimTexPack>& entry) {
        return entry ? std::optional(Lettering{static_cast<int>(entry->animId), toIndex(entry->texType)})
                     : std::nullopt;
    }
    void describeIcons(Fields& fields);

    std::array<LetterRow, 2> letterRows;
    Ref<SceneObject> classIcon;
    Ref<SceneObject> hitIcon;
    Ref<FwRichTextUI> classNameText;  ///< The class's name in the player's language.

private:
    bool _hidesUnlettered;
};

/// The cut-in of an ordinary fish, lettered by its class.
class FishHit0UI final : public FishHitLetteredUIBase {
public:
    enum class AnimId { Hit0, Hit1 };
    enum class TexType { Normal, Super, Gold, Great, Otakara, Kappa, Count };
    struct AnimTexPack {
        AnimId animId;
        TexType texType;
    };
    static std::optional<AnimTexPack> findAnimTex(FishHitClassId hitClass);

    FishHit0UI() : FishHitLetteredUIBase(true) {}
    void describe(Fields& fields) override;

private:
    std::optional<Lettering> findLettering(FishHitClassId hitClass) const override;
};

/// The cut-in of a monster.
class FishHit1UI final : public FishHitLetteredUIBase {
public:
    enum class AnimId { Hit2 };
    enum class TexType { Monster, MonsterGold, Legend, LegendGold, Maboroshi, Count };
    struct AnimTexPack {
        AnimId animId;
        TexType texType;
    };
    static std::optional<AnimTexPack> findAnimTex(FishHitClassId hitClass);

    FishHit1UI() : FishHitLetteredUIBase(false) {}
    void describe(Fields& fields) override;

private:
    std::optional<Lettering> findLettering(FishHitClassId hitClass) const override;
};

/// "Got away!": the fish is lost, its line cut, and a line under it says why and what would have kept it. It stands
/// where the float was, inside the screen and off the boards, so that a mission plate is never hidden under it.
class FishHitFailedUI final : public FishHitUIBase {
public:
    enum class AnimId { Failed };

    /// The label of the line that says why, empty for no reason.
    static std::string_view reasonLabelOf(FishEscapeReason reason);
    /// For the next startIn.
    void setReason(FishEscapeReason reason) { _reason = reason; }
    void startIn(FishClassId fishClass, Ref<SceneObject> target) override;
    void describe(Fields& fields) override;

private:
    Ref<SceneObject> icon;
    Ref<SceneObject> text;
    Ref<FwRichTextUI> reasonText;
    FishEscapeReason _reason = FishEscapeReason::None;
};

/// Where words of `size` centred at `place` stand clear of the `boards`, all in one space: `place` when they already
/// are; else the nearest of the ways out past a board's inner side (toward the middle), below it or above it that `fit`
/// leaves where it is and that crosses no board; else below the board they crossed, as `fit` allows. `downCost` weighs
/// a step up or down against one sideways, in choosing the nearest.
Vec2 keepClearOfBoards(Vec2 place, Vec2 size, std::span<const Rect> boards, const std::function<Vec2(Vec2)>& fit,
                       float downCost = 1);

/// The call over the float while a hooked fish is slipping, in the moments when the player can still keep it: "Hold
/// REEL!", "Keep reeling!" or "It's slipping! Use SKILL!". It pulses inside the screen above the float until it is
/// taken away, keeps off the boards that the player reads meanwhile, and steps aside while a cut-in stands there.
class FishHitWarningUI final : public FwAnimUIBase {
public:
    enum class AnimId { Pulse };
    /// How far above the float it stands, in canvas units: over the fish's mouth and the float's ring.
    static constexpr float RISE = 130;
    /// The band under the top of the canvas that the medal counter holds: a float too near it has its call below it.
    static constexpr float COUNTER_BAND = 150;
    /// How much the beat swells the words at its height, as its clip has it.
    static constexpr float BEAT_SWELL = 1.12f;
    /// The water left between the words and a board, in canvas units.
    static constexpr float BOARD_MARGIN = 12;

    /// The label of the call, empty for no reason.
    static std::string_view labelOf(FishEscapeReason reason);
    /// None takes the call away.
    void show(FishEscapeReason reason, Ref<SceneObject> target);
    /// While a cut-in is up, the call waits out of sight.
    void setGivingWay(bool isGivingWay);
    using BoardList = HudBoardList;
    void setBoards(BoardList boards) { _boards = std::move(boards); }
    FishEscapeReason getReason() const { return _reason; }
    bool isShowing() const { return isSceneObjectActive(); }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void processUpdate() override;
    void refresh();
    void follow();

    Ref<FwRichTextUI> text;
    Ref<SceneObject> _target;
    BoardList _boards;
    FishEscapeReason _reason = FishEscapeReason::None;
    bool _isGivingWay = false;
};

/// A cut-in that follows the float for a moment, a little toward the middle of the screen.
class FishHitVorsyaUI final : public FishHitUIBase {
public:
    enum class AnimId { FishHitVorsya };

    void startIn(FishClassId fishClass, Ref<SceneObject> target) override;

private:
    void stateIn() override;
    void updateTargetPos(bool isFirst);

    float targetingTime = 0;
    float targetOffsetX = 0;
};

/// Directs the cut-ins of one seat: a hooked fish gets the normal or the monster one, a cut line the failure one. In
/// a layout: `{use: "layouts/presentation/fish_hit"}`.
class FishHitUIController final : public FwAnimUIBase {
public:
    enum class PrefabType { Hit0, Hit1, Failed, Count };
    enum class HitType { Normal, Monster, Failed, Count };
    enum class State { Producting, End };

    /// FishClassId::Invalid for a cut line, with why the fish got away.
    void start(FishClassId fishClass, Ref<SceneObject> attachTarget,
               FishEscapeReason escapeReason = FishEscapeReason::None);
    /// Calls out at the float that the fish is slipping, and why; None takes the call away.
    void warn(FishEscapeReason reason, Ref<SceneObject> attachTarget);
    Ref<FishHitWarningUI> getWarningUI() const { return warningUI; }
    /// What the cut-ins and the call over a slipping fish keep off; "Got away!" keeps off the `afterAnEscape` too,
    /// which come up as a fish gets away, and the cut-ins of a bite the `ofTheFight`, which come up as it begins.
    void setBoards(HudBoardList boards, HudBoardList afterAnEscape = {}, HudBoardList ofTheFight = {});
    /// While this holds, or while the play is held, a window stands over the play, and the cut-ins are drawn under it
    /// with the rest of the play rather than in front of everything.
    void setUnderAWindowWhile(std::function<bool()> isUnderAWindow) { _isUnderAWindow = std::move(isUnderAWindow); }
    Ref<FishHitUIBase> getFishHitUI(FishClassId fishClass) const;
    void forceEnd() {}
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    /// The cut-in on the screen now, if any.
    Ref<FishHitUIBase> getShowingHitUI() const { return isEnd() ? nullptr : currentHitUI; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackPauseScript(bool isPause) override;
    /// In front of the boards, or, under a window, one with the screen's canvas.
    void standInFront(bool isInFront);
    void stateProducting();
    void stateEnd() {}

    std::array<Ref<FishHitUIBase>, toIndex(PrefabType::Count)> prefabs;
    Ref<FishHitWarningUI> warningPrefab;
    Ref<FishHitWarningUI> warningUI;
    FwStateSimpleController<State> stateCtrl{State::End};
    std::array<Ref<FishHitUIBase>, toIndex(HitType::Count)> fishHitUIs;
    Ref<FishHitUIBase> currentHitUI;
    std::function<bool()> _isUnderAWindow;
};

}  // namespace tide
