/*
 * Appends events as JSON lines to a log in storage, but only while the stored settings hold
 * consent. Standing parameters live in memory per channel and join each later event tracked on
 * that channel, so they must be set before the events that need them.
 */
#include "engine/platform/desktop/event_log.h"

#include "engine/core/async.h"
#include "engine/platform/clock.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "engine/platform/stored_settings.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

constexpr const char* FileName = "events.log";
constexpr const char* ConsentKey = "reports_consent";

}  // namespace

void EventLog::setConsent(bool agreed) {
    _platform.storedSettings().set(ConsentKey, agreed ? "1" : "0");
    _platform.storedSettings().flush();
}

// Only the exact text "1" counts as consent; any other stored value drops events.
bool EventLog::hasConsent() const {
    return _platform.storedSettings().get(ConsentKey) == "1";
}

void EventLog::track(Channel channel, const std::string& event, const Parameters& parameters) {
    if (!hasConsent())
        return;
    Value::Members all(parameters.begin(), parameters.end());
    // The event's own parameters come first; a channel without standing ones gets an empty map
    // here and adds nothing.
    all.insert(all.end(), _standingParameters[channel].begin(), _standingParameters[channel].end());
    const Value line = Value::Members{{"time", _platform.clock().localNow().format("yyyy-MM-ddTHH:mm:ss")},
                                      {"channel", enumName(channel)},
                                      {"event", event},
                                      {"parameters", all}};
    _platform.storage().append(FileName, writeJson(line) + "\n");
}

void EventLog::setStandingParameter(Channel channel, const std::string& name, const std::string& value) {
    _standingParameters[channel][name] = value;
}

void EventLog::requestReview(Callback<void(bool)> done) {
    // The answer doesn't depend on consent: without it, track() writes no line, yet `done` still
    // receives true.
    const bool asked = !_platform.failures().fails(Service::Review);
    if (asked)
        track(Channel::Store, "review_requested", {});
    Async::post(Action::unowned([done, asked] { done(asked); }));
}

}  // namespace tide
