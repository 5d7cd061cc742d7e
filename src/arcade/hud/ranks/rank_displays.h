#pragma once

#include <array>
#include <span>
#include <string>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
struct DataRecordUserRankEmpiricalValue;

/// Where a player stands in the user ranks, by the most medals ever held: the rank reached and the one after it
/// (the same at the top). Null for `current` while not even the first rank is reached.
struct UserRankStanding {
    const DataRecordUserRankEmpiricalValue* current = nullptr;
    const DataRecordUserRankEmpiricalValue* next = nullptr;
    bool isTop = false;
};
UserRankStanding userRankStanding(std::span<const DataRecordUserRankEmpiricalValue> ranks, int bestMedals);

/// The letter of a play's rank, SS to D, from its medal balance; empty below -100.
std::string fishingRankLetter(int medal);

/// The player's user rank, the medals held against what the next rank needs, and how many are still missing.
/// In a layout: `{use: "layouts/hud/medal_rank"}`.
class CmnMedalRankUI final : public FwAnimUIBase {
public:
    enum class State { In, Wait, Out, End };
    enum class AnimId { In, Out };
    enum class TextType { Medal, UserLevel, NextMedal, Count };

    void initScript() { TextUpdate(); }
    void TextUpdate();
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _text;
};

/// The words that come with a play's rank and stay five seconds.
class FishingAnnounceRankUI final : public FwAnimUIBase {
public:
    enum class State { In, Wait, AnnounceWait, Out, End };
    enum class AnimId { In, Out };
    static constexpr float _announceDisplayWait = 5;

    void startIn() { setSceneObjectActive(true); }
    void startInAnnounce();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn();
    void stateAnnounceWait();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<SceneObject> _announceObj;
    float _announceDisplayWaitTime = 0;
};

/// A play's rank letter, with its announcement. In a layout: `{use: "layouts/hud/fishing_rank"}`.
class FishingRankUI final : public FwAnimUIBase {
public:
    enum class State { In, Wait, AnnounceWait, Out, End };
    enum class AnimId { In, Out };

    void startIn() { setSceneObjectActive(true); }
    void startInAnnounce();
    void setRank(int medal);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _rankText;
    Ref<FishingAnnounceRankUI> _announceObj;
};

}  // namespace tide
