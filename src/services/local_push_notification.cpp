/*
 * Schedules and cancels the device's notifications as the application sleeps and wakes. initialize
 * registers the channels, sets the roulette's notification and attaches the listener that later
 * drives callbackApplicationStateMessage. The roulette's time comes from the save while that lies
 * ahead, otherwise from a copy held in memory and in the stored settings. Since clearAll also
 * removes the roulette's notification, setRoulette has to follow it each time.
 */
#include "services/local_push_notification.h"

#include "data/text/data_table_text_manager.h"
#include "engine/core/global.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/notifications.h"
#include "engine/platform/stored_settings.h"
#include "engine/serial/json.h"
#include "framework/message/fw_message.h"
#include "messages/system/application_messages.h"
#include "player_data/save_data.h"

namespace tide::LocalPushNotification {

namespace {

using Label = TextGameMobile;

// Indexed by eChannel, so the order must match that enum and channelNames.
constexpr std::array<Label, ChannelCount> bodyTextId{
    Label::Mobile_PushNotification_Roulette_Body,    Label::Mobile_PushNotification_Remainder01_Body,
    Label::Mobile_PushNotification_Remainder03_Body, Label::Mobile_PushNotification_Remainder07_Body,
    Label::Mobile_PushNotification_Remainder14_Body, Label::Mobile_PushNotification_Remainder21_Body,
    Label::Mobile_PushNotification_Remainder28_Body, Label::Mobile_PushNotification_Remainder35_Body,
    Label::Mobile_PushNotification_Remainder42_Body, Label::Mobile_PushNotification_Remainder49_Body,
    Label::Mobile_PushNotification_Remainder56_Body, Label::Mobile_PushNotification_Remainder63_Body,
    Label::Mobile_PushNotification_Remainder70_Body};

Label titleTextId(eChannel channel) {
    return channel == eChannel::Roulette ? Label::Mobile_PushNotification_Roulette_Title
                                         : Label::Mobile_PushNotification_Remainder_Title;
}

constexpr int64_t SecondsPerDay = 86'400;

/// The roulette time that was last scheduled, in Unix seconds. It is read from the stored settings when first needed.
struct SaveData {
    // Empty means that no time has been read or written yet, or that none is stored.
    std::optional<int64_t> fireTime;
};

SaveData& state() {
    return global<SaveData>();
}

// Changes memory and the stored settings together, so that setRoulette can compare against memory
// alone.
void writeFireTime(int64_t fireTime) {
    state().fireTime = fireTime;
    StoredSettings& stored = platform().storedSettings();
    stored.set(std::string(SAVE_KEY), writeJson(Value::Members{{"_fireTime", fireTime}}));
    stored.flush();
}

// Gives nothing when the entry is missing, is not valid JSON or holds no integer, so a damaged
// entry counts as no entry.
std::optional<int64_t> readFireTime() {
    const std::string text = platform().storedSettings().get(std::string(SAVE_KEY));
    if (text.empty())
        return std::nullopt;
    const std::optional<Value> value = parseJson(text);
    if (!value || !(*value)["_fireTime"].isInteger())
        return std::nullopt;
    return (*value)["_fireTime"].asInteger();
}

void onApplicationState(AppMobileApplicationStateMessage& message) {
    callbackApplicationStateMessage(message);
}

}  // namespace

void initialize() {
    Notifications& notifications = platform().notifications();
    for (size_t i = 0; i < ChannelCount; ++i) {
        const std::string id(channelNames[i]);
        notifications.registerChannel({id, "Tidecast", id, 3});
    }
    clearAll();
    setRoulette();
    FwMessagingSystemManager::attachListener<AppMobileApplicationStateMessage>(
        Callback<void(AppMobileApplicationStateMessage&)>::unowned(onApplicationState));
}

// With no save, enableTime equals now, which leads to the kept time below.
void setRoulette() {
    const Clock& clock = platform().clock();
    const DateTime now = clock.localNow();
    const MobileComSaveData* mobile = AppSaveDataManager::GetMobileComSaveData();
    const DateTime enableTime = mobile ? mobile->getMedalRouletteEnableTime() : now;

    int64_t delay = 0;
    if (enableTime > now) {
        delay = static_cast<int64_t>((enableTime - now).totalSeconds());
        const int64_t fireTime = clock.toUnixSeconds(enableTime);
        // Written only when the time differs, which spares a flush at each return from the
        // background while the same spin is awaited.
        if (state().fireTime != fireTime)
            writeFireTime(fireTime);
    } else {
        // The save gives no time ahead, so the kept one decides. With 1600 kept and now at 1000
        // the delay is 600 seconds; with 900 kept it is -100 and nothing is scheduled.
        if (!state().fireTime)
            state().fireTime = readFireTime();
        if (!state().fireTime)
            return;
        const int64_t nowSeconds = clock.toUnixSeconds(now);
        delay = *state().fireTime - nowSeconds;
    }
    if (delay > 0)
        addSchedule(eChannel::Roulette, delay);
}

// The kept time is dropped from both places before setRoulette runs, or the old time would be
// scheduled again. If the save still gives a time ahead, setRoulette stores that one anew.
void resetData() {
    platform().storedSettings().remove(std::string(SAVE_KEY));
    platform().storedSettings().flush();
    state().fireTime.reset();
    clearAll();
    setRoulette();
}

void clearAll() {
    platform().notifications().cancelAllScheduled();
    platform().notifications().removeAllShown();
}

// The delay counts from the moment of the call. The channel indexes two tables, so it must not be
// Count.
void addSchedule(eChannel channel, int64_t seconds) {
    const auto index = static_cast<size_t>(channel);
    platform().notifications().schedule({
        .channel = std::string(channelNames[index]),
        .title = localText(titleTextId(channel)),
        .body = localText(bodyTextId[index]),
        .smallIcon = "notification_icon",
        .fireTime = platform().clock().localNow() + TimeSpan::fromSeconds(static_cast<double>(seconds)),
        .badgeNumber = 0,
    });
}

bool callbackApplicationStateMessage(const AppMobileApplicationStateMessage& message) {
    using MsgType = AppMobileApplicationStateMessage::MsgType;
    switch (message.msgType) {
        case MsgType::StartSleep:
            // Starts at 1 because 0 is the roulette, which setRoulette handles. For index 3 the
            // delay is 7 * 86,400 = 604,800 seconds.
            for (size_t i = 1; i < ChannelCount; ++i)
                addSchedule(static_cast<eChannel>(i), remainderDays[i] * SecondsPerDay);
            break;
        case MsgType::RecoverySleep:
            clearAll();
            setRoulette();
            break;
        case MsgType::QuitApplication: break;
    }
    return true;
}

}  // namespace tide::LocalPushNotification
