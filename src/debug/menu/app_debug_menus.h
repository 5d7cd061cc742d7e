#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/ids/fish_id.h"
#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"
#include "debug/debug_messages.h"
#include "debug/menu/fw_debug_menu.h"

namespace tide {

// The game's pad menus for developers. No screen makes them: a screen that wants one calls its update once a frame and
// shows its title and contents. The commands that they send have no handler yet.

/// A menu that also answers the game's own pad questions of any player: its shoulders decide, its cancel cancels.
class AppDebugMenu : public FwDebugMenu {
public:
    using FwDebugMenu::FwDebugMenu;

    /// Forwards to the pads, which have no motion sensors here.
    static void resetAxisSensor(int padId);

protected:
    bool isLeftStickPushed() const override;
    bool isLeftStickPressed() const override;
    bool isRightStickPushed() const override;
    bool isRightStickPressed() const override;
    bool isUpStickPushed() const override;
    bool isUpStickPressed() const override;
    bool isDownStickPushed() const override;
    bool isDownStickPressed() const override;
    bool isDecideButtonPushed() const override;
    bool isCancelButtonPushed() const override;
    bool isBackPageButtonTorigger() const override;
    bool isNextPageButtonTorigger() const override;

    // Nothing happens on these unless a menu says so.
    void callbackDecide(int /*menuIdx*/, int /*menuVal*/) override {}
    void callbackCancel(int /*menuIndex*/) override {}
    void lateUpdateMenuIndex(int /*menuIdx*/) override {}
};

/// A menu without lines that carries the arcade missions' tests: every usable stage's missions fed random catches,
/// and the missions counted by how far they have come.
class ArcadeCmnDebugMenu final : public AppDebugMenu {
public:
    /// The rods that the random catches are made with.
    static constexpr std::array<ArcadeRodId, 5> rodTbl{ArcadeRodId::Normal, ArcadeRodId::Super, ArcadeRodId::Ultra,
                                                       ArcadeRodId::Legend, ArcadeRodId::Devil};

    ArcadeCmnDebugMenu() : AppDebugMenu("ArcadeCmn", 0) {}

    /// Feeds every fish entry of a usable stage to that stage's missions as a random catch, then counts them.
    void missionTest();
    /// Counts the missions of every outline; nothing shows the counts.
    void missionDisp();
    void missionReward() {}
    /// The stage that a stage pattern belongs to; the invalid id for a pattern of none.
    static ArcadeStageId getArcadeStagePattern2ArcadeStage(StagePatternId patID);
    /// A random catch of that fish with that rod, counted by the missions.
    static void addFish(FishId fish, ArcadeRodId rod);
    /// Of one outline's missions: cleared with the reward still to take, under way, levelled up but not started,
    /// cleared and paid.
    static std::array<int, 4> checkMissionStage(ArcadeMissionOutlineId id);

protected:
    std::string createMenuString(int /*menuIdx*/, int /*menuVal*/) override { return {}; }
};

/// Five lines of commands to the play: a skill summoned with a rod, a summon's speed, the special gauge, a battle's
/// end and the reel's power.
class StoryPlayerDebugMenu final : public AppDebugMenu {
public:
    enum class Menu { SummonType, Summon, SPGauge, KillBattle, ReelPower, Count };
    static constexpr int SUMMONRODCOUNTMAX = 43;
    static constexpr int _ReelMagniMax = 991;
    static constexpr std::array<int, 5> MENU_VALUE{SUMMONRODCOUNTMAX, 3, 3, 2, _ReelMagniMax};
    static constexpr std::array<std::string_view, 5> MENU_STRING{"Summon Type: {0}", "Summon : {0}", "SPGauge : {0}",
                                                                 "KillBattle : {0}", "ReelPower : {0:.3f}"};
    static constexpr std::array<std::string_view, 3> ParamNameTbl{"nomal", "quick", "max"};
    static constexpr std::array<std::string_view, 2> BattleTbl{"loser", "winner"};

    StoryPlayerDebugMenu() : AppDebugMenu("Player", toIndex(Menu::Count), MENU_VALUE) {}

    /// Rod000 to Rod036, then the arcade's rods from Normal.
    static uint32_t getIndex2RodID(int value);
    static float calcReelMagniPower(int value) { return static_cast<float>(value) / 10 + 1; }

    static void sendDbgStageMngMessage(DbgStageMngMessage::Type type, uint32_t rod);
    static void sendDbgStageMngMessageParam(DbgStageMngMessage::Type type, int32_t param);
    static void sendPlayerReelMagniPower(int value);

protected:
    std::string createMenuString(int menuIdx, int menuVal) override;
    void callbackDecide(int menuIdx, int menuVal) override;
};

/// A placeholder of two fixed lines.
class SampleDebugMenu final : public AppDebugMenu {
public:
    static constexpr std::array<int, 2> MENU_VALUES{0, 2};
    static constexpr std::array<std::string_view, 2> MENU_STRING{"Sample00", "Sample01"};

    SampleDebugMenu() : AppDebugMenu("Sample", 2, MENU_VALUES) {}

protected:
    std::string createMenuString(int menuIdx, int /*menuVal*/) override { return std::string(MENU_STRING[menuIdx]); }
};

/// A placeholder of one fixed line.
class AppCmnDebugMenu final : public AppDebugMenu {
public:
    static constexpr std::array<int, 1> MENU_VALUES{0};
    static constexpr std::array<std::string_view, 1> MENU_STRING{"Sample"};

    AppCmnDebugMenu() : AppDebugMenu("AppCmn", 1, MENU_VALUES) {}

protected:
    std::string createMenuString(int menuIdx, int /*menuVal*/) override { return std::string(MENU_STRING[menuIdx]); }
    void callbackMenuReset() override { AppDebugMenu::callbackMenuReset(); }
};

}  // namespace tide
