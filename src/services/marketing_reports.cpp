/*
 * Sends events and user ids on two separate report channels, one for attribution and one for
 * analytics. Both controllers keep their flags in one global ReportState, and each initialize does
 * its work only on the first call. Attribution counts as initialized once its listener is
 * attached, while analytics becomes enabled later than it becomes initialized.
 */
#include "services/marketing_reports.h"

#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"
#include "framework/message/fw_message.h"
#include "messages/system/application_messages.h"

namespace tide {

namespace {

struct ReportState {
    bool attributionInitialized = false;
    bool analyticsInitialized = false;
    bool analyticsEnabled = false;
};

ReportState& state() {
    return global<ReportState>();
}

using Channel = Reports::Channel;

// Runs only after AttributionController::initialize has attached it. Quitting sends nothing.
void onApplicationState(AppMobileApplicationStateMessage& message) {
    using MsgType = AppMobileApplicationStateMessage::MsgType;
    if (message.msgType == MsgType::StartSleep)
        platform().reports().track(Channel::Attribution, "pause");
    else if (message.msgType == MsgType::RecoverySleep)
        platform().reports().track(Channel::Attribution, "resume");
}

}  // namespace

// The early return keeps the listener from being attached twice, which would report each pause and
// resume double.
void AttributionController::initialize() {
    if (state().attributionInitialized)
        return;
    FwMessagingSystemManager::attachListener<AppMobileApplicationStateMessage>(
        Callback<void(AppMobileApplicationStateMessage&)>::unowned(onApplicationState));
    state().attributionInitialized = true;
}

bool AttributionController::isInitialized() {
    return state().attributionInitialized;
}

void AttributionController::setGDPR(bool adTargeting, bool analytics, bool adPersonalize) {
    platform().reports().track(Channel::Attribution, "consent_flags",
                               {{"ad_targeting_flg", toParameter(adTargeting)},
                                {"analytics_flg", toParameter(analytics)},
                                {"personalize_ad_flg", toParameter(adPersonalize)}});
}

void AttributionController::setTutorialEnd() {
    platform().reports().track(Channel::Attribution, "tutorial_end");
}

// Sets the id on the attribution channel alone; analytics has its own setter, under another
// parameter name.
void AttributionController::setUserId(const std::string& userId) {
    platform().reports().setStandingParameter(Channel::Attribution, "app_user_id", userId);
}

void AnalyticsController::initialize() {
    if (state().analyticsInitialized)
        return;
    // Set before the post, so a second call in the same frame queues nothing more.
    state().analyticsInitialized = true;
    // What analytics needs is always there on this platform; the answer comes a frame later, as on a phone.
    Async::post(Action::unowned([] { state().analyticsEnabled = true; }));
}

bool AnalyticsController::isInitialized() {
    return state().analyticsInitialized;
}

// Stays false between initialize and the posted action, even though isInitialized is already true
// by then.
bool AnalyticsController::Enabled() {
    return state().analyticsEnabled;
}

void AnalyticsController::setTutorialEnd() {
    platform().reports().track(Channel::Analytics, "tutorial_complete");
}

void AnalyticsController::setUserId(const std::string& userId) {
    platform().reports().setStandingParameter(Channel::Analytics, "user_id", userId);
}

}  // namespace tide
