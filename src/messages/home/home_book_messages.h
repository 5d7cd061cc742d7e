#pragma once

#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "engine/core/math.h"
#include "framework/message/fw_message.h"

namespace tide {

/// How the screens of the fish book on home talk: the shelf opens a stage's book, the open book reports that it closed,
/// its fish ask for their detail page and their reward, and the detail page reports its comings and goings.
struct AppHomeBookCtrlMessage final : FwMessage {
    enum class MsgType {
        ClickBook,
        CloseBook,
        OpenDetail,
        DetailStartIn,
        DetailStartOut,
        GetReward,
        GetRewardAll,
        SetBackKey,
        CanTapFish,
        Count
    };

    /// A reward that flies from a place on the screen.
    struct GetRewardData {
        Vec3 _pos{};
        int32_t _medal = 0;
        FishId _fishId = FishId::Invalid;  ///< Invalid for the fish of other spreads, which fly from the arrows.
    };

    MsgType _msgType = MsgType::Count;
    ArcadeStageId _arcadeStage = ArcadeStageId::Invalid;
    FishId _fishId = FishId::Invalid;
    std::vector<GetRewardData> _getRewardDatas;
    bool _canTapFish = false;  ///< Answer of CanTapFish: whether an open book takes taps now.

    AppHomeBookCtrlMessage() = default;

    void setupClickBook(ArcadeStageId stage) {
        _msgType = MsgType::ClickBook;
        _arcadeStage = stage;
    }
    void setupCloseBook() { _msgType = MsgType::CloseBook; }
    void setupOpenDetail(FishId fishId) {
        _msgType = MsgType::OpenDetail;
        _fishId = fishId;
    }
    void setupDetailStartIn() { _msgType = MsgType::DetailStartIn; }
    void setupDetailStartOut() { _msgType = MsgType::DetailStartOut; }
    void setupGetReward(FishId fishId, float x, float y, float z, int medal) {
        _getRewardDatas.clear();
        _msgType = MsgType::GetReward;
        _fishId = fishId;
        _getRewardDatas.push_back({{x, y, z}, medal, fishId});
    }
    void setupGetRewardAll() { _msgType = MsgType::GetRewardAll; }
    void setupSetBackKey() { _msgType = MsgType::SetBackKey; }
    void setupCanTapFish() { _msgType = MsgType::CanTapFish; }

    MsgType getMsgType() const { return _msgType; }
    ArcadeStageId getArcadeStage() const { return _arcadeStage; }
    FishId getFishId() const { return _fishId; }
    const std::vector<GetRewardData>& getGetRewardDatas() const { return _getRewardDatas; }
    bool CanTapFish() const { return _canTapFish; }

    static void sendMsg_ClickBook(ArcadeStageId stage) { make(&AppHomeBookCtrlMessage::setupClickBook, stage).send(); }
    static void sendMsg_CloseBook() { make(&AppHomeBookCtrlMessage::setupCloseBook).send(); }
    static void sendMsg_OpenDetail(FishId fishId) { make(&AppHomeBookCtrlMessage::setupOpenDetail, fishId).send(); }
    static void sendMsg_DetailStartIn() { make(&AppHomeBookCtrlMessage::setupDetailStartIn).send(); }
    static void sendMsg_DetailStartOut() { make(&AppHomeBookCtrlMessage::setupDetailStartOut).send(); }
    static void sendMsg_GetReward(FishId fishId, float x, float y, float z, int medal) {
        make(&AppHomeBookCtrlMessage::setupGetReward, fishId, x, y, z, medal).send();
    }
    static void sendMsg_GetRewardAll() { make(&AppHomeBookCtrlMessage::setupGetRewardAll).send(); }
    static void sendMsg_SetBackKey() { make(&AppHomeBookCtrlMessage::setupSetBackKey).send(); }
    /// False when no open book listens.
    static bool sendMsg_CanTapFish() { return ask(make(&AppHomeBookCtrlMessage::setupCanTapFish)).CanTapFish(); }

private:
    template <class... Setup, class... Args>
    static AppHomeBookCtrlMessage make(void (AppHomeBookCtrlMessage::*setup)(Setup...), Args... args) {
        AppHomeBookCtrlMessage message;
        (message.*setup)(args...);
        return message;
    }
};

}  // namespace tide
