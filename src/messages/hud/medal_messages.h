#pragma once

#include "data/app_def.h"
#include "engine/core/math.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Drives the medal counter.
struct AppUserMedalUICtrlMessage final : FwMessage {
    enum class CtrlType { In, FadeIn, FadeChange, CountUp, Withdraw, Out, EmphasizeIn, EmphasizeEnd };

    CtrlType ctrlType = CtrlType::In;
    int currentMedalCount = 0;    ///< For In.
    int targetMedalCount = 0;     ///< The total to reach for CountUp; the amount taken for Withdraw.
    bool fadeChange = false;      ///< Dim the counter, because a window lies over the play.
    bool isUpdateMedalUI = true;  ///< Refresh the number as the counter comes in.

    explicit AppUserMedalUICtrlMessage(CtrlType ctrlType = CtrlType::In) : ctrlType(ctrlType) {}

    static void sendMsg_setupOut() { AppUserMedalUICtrlMessage(CtrlType::Out).send(); }
    static void sendMsg_setupEmphasizeIn() { AppUserMedalUICtrlMessage(CtrlType::EmphasizeIn).send(); }
    static void sendMsg_setupEmphasizeEnd() { AppUserMedalUICtrlMessage(CtrlType::EmphasizeEnd).send(); }

    static void sendMsg_setupFadeChange(bool isOnFade, bool isUpdateMedalUI = true) {
        AppUserMedalUICtrlMessage().setupFadeChange(isOnFade, isUpdateMedalUI).send();
    }

    AppUserMedalUICtrlMessage& setupIn(int medals) {
        ctrlType = CtrlType::In;
        currentMedalCount = medals;
        return *this;
    }
    AppUserMedalUICtrlMessage& setupCountUp(int total) {
        ctrlType = CtrlType::CountUp;
        targetMedalCount = total;
        return *this;
    }
    AppUserMedalUICtrlMessage& setupWithdraw(int amount) {
        ctrlType = CtrlType::Withdraw;
        targetMedalCount = amount;
        return *this;
    }
    AppUserMedalUICtrlMessage& setupFadeChange(bool isOn, bool refresh) {
        ctrlType = CtrlType::FadeChange;
        fadeChange = isOn;
        isUpdateMedalUI = refresh;
        return *this;
    }
};

/// The medal counter has finished counting.
struct AppUserMedalUIStateMessage final : FwMessage {
    enum class StateType { EffectEnd };

    StateType stateType = StateType::EffectEnd;

    static void sendMsg_setupEffectEnd() { AppUserMedalUIStateMessage().send(); }
};

/// Flies medals to or from the counter, on the home screen as in a play.
struct AppCmnMedalRankUICtrlMessage final : FwMessage {
    enum class State { Update, End };
    enum class UpdateType { None, Rod, Skill, Get, GetWithStartPos, ObtainMedalBoxPos, GetMenuButtonPos, Shop };

    State state = State::Update;
    UpdateType type = UpdateType::None;
    int addMedalNum = 0;
    Vec3 pos{};  ///< Where the medals start, or the answer of the two position questions.
    bool isLayerHigh = false;
    int index = 0;  ///< The rod's place on the strip.
    AppDef::RodType selRodType{};

    explicit AppCmnMedalRankUICtrlMessage(UpdateType type, int addMedalNum = 0, Vec3 pos = {}, bool isLayerHigh = false)
        : type(type), addMedalNum(addMedalNum), pos(pos), isLayerHigh(isLayerHigh) {}
    explicit AppCmnMedalRankUICtrlMessage(State state) : state(state) {}

    static void sendMsg_setMedal(int count, bool isLayerHigh = false) {
        AppCmnMedalRankUICtrlMessage(UpdateType::Get, count, Vec3(0), isLayerHigh).send();
    }
    static void sendMsg_setMedal(int count, Vec3 startPos) {
        AppCmnMedalRankUICtrlMessage(UpdateType::GetWithStartPos, count, startPos).send();
    }
    static void sendMsg_setMedalShop(int count) { AppCmnMedalRankUICtrlMessage(UpdateType::Shop, count).send(); }
    static void sendMsg_setStateEnd() { AppCmnMedalRankUICtrlMessage(State::End).send(); }

    static Vec3 sendMsg_obtainMedalBoxPos() {
        return ask(AppCmnMedalRankUICtrlMessage(UpdateType::ObtainMedalBoxPos)).pos;
    }
    static Vec3 sendMsg_getMenuButtonPos() {
        return ask(AppCmnMedalRankUICtrlMessage(UpdateType::GetMenuButtonPos)).pos;
    }
};

/// The play is over, and the seat holds this many medals that the save gets only at its end: a rod bought and not
/// used up, a reward not yet paid, a fang's prize. The counter shows them now.
struct AppSeatMedalsHeldMessage final : FwMessage {
    int medals = 0;

    explicit AppSeatMedalsHeldMessage(int medals) : medals(medals) {}
};

/// A seat's medals have changed.
struct AppCreditUICtrlChangeMessage final : FwMessage {
    int playerIndex = 0;
    int targetCredit = 0;

    AppCreditUICtrlChangeMessage(int playerIndex, int targetCredit)
        : playerIndex(playerIndex), targetCredit(targetCredit) {}
};

/// Asks for a seat's medals.
struct AppCreditUICtrlCurrentGetMessage final : FwMessage {
    int playerIndex = 0;
    int currentCredit = 0;  ///< Answer.
};

}  // namespace tide
