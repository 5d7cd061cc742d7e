/*
 * Declares the panels that show a jewel from being won to completing its set, each with its own
 * small state machine. They share one life cycle: describe binds prefabs and places, processAwake
 * registers the states, processLoad makes the children, processLoadWait holds until those are
 * ready, and processInitialize hides the panel. A controller rests in End until a start method is
 * called, so a panel that has not been started already counts as finished where isEnd is offered.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "arcade/presentation/jewels/jewel_board_ui.h"

namespace tide {

class EffectLight1UI;

/// A won jewel: it spins up with its name, circles to the top of the screen and then flies off to the board.
/// In a layout: `{use: "layouts/presentation/jewel_get"}`.
class JewelGetUI final : public FwAnimUIBase {
public:
    enum class State { GetMove, GetText, CenterMove, End };
    enum class AnimId { GetMove, GetText, Out };

    // The player index is sent along with this panel's messages, so it should be set before the
    // first start; otherwise they name player 0.
    void initScript(int playerIndex) { selfPlayerIndex = playerIndex; }
    void startGetMoveAnimation(const JewelGetParam& param);
    // Plays the clip alone and leaves the state as it is, so by itself it does not lead on to the
    // centre move.
    void startGetTextAnimation() { playAnimation(AnimId::GetText); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateGetMove(int step);
    void stateGetText(int step);
    void stateCenterMove(int step);
    // The jewel is made at this place and the centre move shifts it. Null when the layout lists no
    // place, and then the move runs its time without showing.
    Ref<SceneObject> anchor() const { return posObjects.empty() ? nullptr : posObjects.front(); }

    std::vector<Ref<JewelUI>> prefabObjects;
    std::vector<Ref<SceneObject>> posObjects;
    Ref<JewelUI> jewelUI;
    FwStateController<State> stateCtrl{State::End};
    // Kept from the start call, because the index and type are sent on in later states.
    JewelGetParam jewelGetParam;
    // Angle and radius are worked out anew on each frame of the circling before they are used, so
    // their initial values never show.
    float degree = 0;
    float radius = 300;
    // The anchor's local position when the circling begins; it stays fixed while the anchor moves.
    Vec3 moveStartPos{};
    FwTimer timer;
    uint32_t trailParticleHandleId = 0xFFFFFFFF;
    int selfPlayerIndex = 0;
};

/// A set of five: the board's jewels of that colour light one after another, and the light sets off for the middle.
class JewelCompleteUI final : public FwAnimUIBase {
public:
    // StayJewel0 to StayJewel4 must stay together and in order, as stateStayJewel adds to and
    // subtracts from their values.
    enum class State { In, Stay, StayJewel0, StayJewel1, StayJewel2, StayJewel3, StayJewel4, OutBefore, Out, End };
    // The numbers select the clips, and the five jewel clips must be consecutive here too:
    // StayJewel0 is 3, so the clip of jewel 4 is 3 + 4 = 7.
    enum class AnimId { In, Stay, Out, StayJewel0, StayJewel1, StayJewel2, StayJewel3, StayJewel4 };
    static constexpr float STAY_TIME = 0.5f;

    void startIn(AppDef::JewelType type);
    void sendJewelCompleteUIStateMessage(AppJewelCompleteUIStateMessage::CompleteState state) const;
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay();
    void stateStayJewel();
    void stateOutBefore();

    Ref<Image> jewelCompImage;
    std::vector<Ref<Sprite>> jewelCompSprites;
    std::vector<Ref<EffectLight1UI>> prefabObjects;
    std::vector<Ref<SceneObject>> posObjects;
    Ref<EffectLight1UI> effectLightUI;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    // Remembered from startIn so that each progress message can name the colour.
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
};

/// The light of a complete set, gliding from the board's last place to the middle of the screen.
class JewelLightMoveUI final : public FwAnimUIBase {
public:
    enum class State { In, Move, MoveStay, Out, End };
    enum class AnimId { In, Out };
    // Seconds at rest on the starting place, before the much shorter glide of MOVE_TIME.
    static constexpr float IN_STAY_TIME = 1.0f;
    static constexpr float MOVE_TIME = 0.25f;
    static constexpr float MOVE_STAY_TIME = 2.0f;

    void startIn(AppDef::JewelType type, Vec3 startPosition);
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateMove();
    void stateMoveStay();

    std::vector<Ref<EffectLight1UI>> prefabObjects;
    std::vector<Ref<SceneObject>> posObjects;
    Ref<EffectLight1UI> effLight1UI;
    FwStateSimpleController<State> stateCtrl{State::End};
    // The glide is computed from this fixed point and not from the current position, so frame
    // steps do not add up errors.
    Vec3 startPos{};
    FwTimer timer;
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
};

/// Five jewels of one colour that whirl with trails, after a set is complete.
class JewelSpinUI final : public FwAnimUIBase {
public:
    enum class State { In, End };
    enum class AnimId { In };
    static constexpr int JewelCount = 5;

    // The delay is in the time waiter's units and holds back both the clip and the trails.
    void startIn(AppDef::JewelType type, float delay);
    void playTrailParticle();
    void stopTrailParticle();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();

    std::vector<Ref<JewelUI>> prefabObjects;
    // An array of fixed size, so the loops may index all five without a length check; single
    // entries can still be null.
    std::array<Ref<SceneObject>, JewelCount> posObjects;
    std::array<Ref<JewelUI>, JewelCount> jewelUIs;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    // Empty until the first trail is played, which lets stopTrailParticle return early on a panel
    // that never whirled.
    std::optional<std::array<uint32_t, JewelCount>> particleHandleIds;
};

/// Says how many jewels of a colour are still missing from a set, beside one of them.
class JewelNoticeTextUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };

    void startIn(AppDef::JewelType type, AppJewelNoticeUICtrlMessage::JewelCountType countType);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;

    Ref<Image> textImage;
    Ref<Image> numImage;
    std::vector<Ref<Sprite>> textSprites;
    // Holds two sprites per colour, one for each JewelCountType, ordered by colour first.
    std::vector<Ref<Sprite>> numSprites;
    std::vector<Ref<JewelUI>> prefabObjects;
    std::vector<Ref<SceneObject>> posObjects;
    Ref<JewelUI> jewelUI;
    FwStateSimpleController<State> stateCtrl{State::End};
};

}  // namespace tide
