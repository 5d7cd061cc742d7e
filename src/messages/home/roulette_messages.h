/*
 * Reports the course of a roulette spin and its medal payout, and separately the end of the server
 * request. Normal and double-up wins share one message type; the kind tells which of the two rank
 * fields holds the result, while the other stays at Count. Each helper builds a fresh message, so
 * no state is kept between sends.
 */
#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// The fields of the wheel, richest first.
enum class RouletteAreaRank { Jackpot, Large, Medium, Small, Count };
// Has the same names as RouletteAreaRank but is a type of its own, which is what lets the two
// sendMsg_StartGetMedal overloads tell a double-up result from a normal one.
enum class RouletteAreaRankBonus { Jackpot, Large, Medium, Small, Count };

/// What the roulette tells its tab.
struct AppHomeRouletteCtrlMessage final : FwMessage {
    enum class MsgType {
        StartGetMedal,
        StartGetMedalDoubleUp,
        OutGetMedal,
        FinishGetMedal,
        RouletteInEnd,
        EnableRoulette,
        StartAd,
        TapScreenIn,
        TapScreenOut,
        StartAdWindow
    };

    MsgType msgType{};
    // Count stands for no result. It equals 4, one past Small, so check the kind before using a
    // rank as an index.
    RouletteAreaRank areaRank = RouletteAreaRank::Count;
    RouletteAreaRankBonus areaRankBonus = RouletteAreaRankBonus::Count;
    int medalNum = 0;
    bool isOutMedalGetUI = false;
    // Filled for OutGetMedal; the payout constructor leaves it false.
    bool isPlayMedalEffect = false;

    explicit AppHomeRouletteCtrlMessage(MsgType msgType, bool isPlayMedalEffect = false)
        : msgType(msgType), isPlayMedalEffect(isPlayMedalEffect) {}
    AppHomeRouletteCtrlMessage(MsgType msgType, RouletteAreaRank areaRank, RouletteAreaRankBonus areaRankBonus,
                               int medalNum, bool isOutMedalGetUI)
        : msgType(msgType),
          areaRank(areaRank),
          areaRankBonus(areaRankBonus),
          medalNum(medalNum),
          isOutMedalGetUI(isOutMedalGetUI) {}

    static void sendMsg_StartGetMedal(RouletteAreaRank area, int medals, bool isOutMedalGetUI) {
        AppHomeRouletteCtrlMessage(MsgType::StartGetMedal, area, RouletteAreaRankBonus::Count, medals, isOutMedalGetUI)
            .send();
    }
    // Same name as the overload above, but the bonus rank turns the kind into
    // StartGetMedalDoubleUp. A receiver that handles StartGetMedal alone misses these wins.
    static void sendMsg_StartGetMedal(RouletteAreaRankBonus area, int medals, bool isOutMedalGetUI) {
        AppHomeRouletteCtrlMessage(MsgType::StartGetMedalDoubleUp, RouletteAreaRank::Count, area, medals,
                                   isOutMedalGetUI)
            .send();
    }
    static void sendMsg_OutGetMedal(bool isPlayMedalEffect) {
        AppHomeRouletteCtrlMessage(MsgType::OutGetMedal, isPlayMedalEffect).send();
    }
    static void sendMsg_FinishGetMedal() { AppHomeRouletteCtrlMessage(MsgType::FinishGetMedal).send(); }
    static void sendMsg_RouletteInEnd() { AppHomeRouletteCtrlMessage(MsgType::RouletteInEnd).send(); }
    static void sendMsg_EnableRoulette() { AppHomeRouletteCtrlMessage(MsgType::EnableRoulette).send(); }
    static void sendMsg_StartAd() { AppHomeRouletteCtrlMessage(MsgType::StartAd).send(); }
    static void sendMsg_TapScreenIn() { AppHomeRouletteCtrlMessage(MsgType::TapScreenIn).send(); }
    static void sendMsg_TapScreenOut() { AppHomeRouletteCtrlMessage(MsgType::TapScreenOut).send(); }
    // Sends at once like the sendMsg_ helpers, though its prefix differs.
    static void setMsg_StartAdWindow() { AppHomeRouletteCtrlMessage(MsgType::StartAdWindow).send(); }
};

/// The roulette's request to the server is over.
struct AppRouletteGaugeCtrlMessage final : FwMessage {
    enum class MsgType { EndConnecting };

    MsgType msgType = MsgType::EndConnecting;

    static void sendMsg_setupEndConnecting() { AppRouletteGaugeCtrlMessage().send(); }
};

}  // namespace tide
