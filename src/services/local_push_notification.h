#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/text/labels/text_game_mobile.h"

namespace tide {

struct AppMobileApplicationStateMessage;

/// The game's reminders on the device: one when the medal roulette can be spun again, and twelve that call a player
/// back 1 to 70 days after leaving. Each start and each return from the background cancels them all; going to the
/// background schedules the twelve.
namespace LocalPushNotification {

enum class eChannel {
    Roulette,
    Remainder1,
    Remainder3,
    Remainder7,
    Remainder14,
    Remainder21,
    Remainder28,
    Remainder35,
    Remainder42,
    Remainder49,
    Remainder56,
    Remainder63,
    Remainder70,
    Count
};
constexpr size_t ChannelCount = static_cast<size_t>(eChannel::Count);

constexpr std::array<std::string_view, ChannelCount> channelNames{
    "roulette",    "remainder1",  "remainder3",  "remainder7",  "remainder14", "remainder21", "remainder28",
    "remainder35", "remainder42", "remainder49", "remainder56", "remainder63", "remainder70"};
constexpr std::array<int, ChannelCount> remainderDays{0, 1, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};

/// Where the roulette's last scheduled time is kept between runs.
constexpr std::string_view SAVE_KEY = "notification_state";

void initialize();
/// Schedules the roulette's notification for the time the save gives, or the one last kept.
void setRoulette();
void resetData();
void clearAll();
void addSchedule(eChannel channel, int64_t seconds);
/// True for the application-state message, which it acts on; false for any other.
bool callbackApplicationStateMessage(const AppMobileApplicationStateMessage& message);

}  // namespace LocalPushNotification

}  // namespace tide
