#pragma once

#include <map>

#include "engine/platform/services/reports.h"

namespace tide {

class Platform;

/// Reports as lines of JSON in the data folder, "events.log". They never leave the machine.
class EventLog final : public Reports {
public:
    explicit EventLog(Platform& platform) : _platform(platform) {}

    void setConsent(bool agreed) override;
    bool hasConsent() const override;
    void track(Channel channel, const std::string& event, const Parameters& parameters) override;
    void setStandingParameter(Channel channel, const std::string& name, const std::string& value) override;
    void requestReview(Callback<void(bool)> done) override;

private:
    Platform& _platform;
    std::map<Channel, std::map<std::string, std::string>> _standingParameters;
};

}  // namespace tide
