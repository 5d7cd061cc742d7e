#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/named_enum.h"

namespace tide {

/// What the game tells its makers and the store: attribution, analytics, advert statistics and the review request.
class Reports {
public:
    TIDE_MEMBER_ENUM(Channel, uint8_t, Attribution, Analytics, Adverts, Store);
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Reports() = default;

    /// Nothing is recorded until the player has agreed. The answer is kept between runs.
    virtual void setConsent(bool agreed) = 0;
    virtual bool hasConsent() const = 0;

    virtual void track(Channel channel, const std::string& event, const Parameters& parameters = {}) = 0;
    /// A parameter that goes with every later event of the channel.
    virtual void setStandingParameter(Channel channel, const std::string& name, const std::string& value) = 0;

    /// Asks the store to invite a review. Answers between frames: false when the store could not be asked.
    virtual void requestReview(Callback<void(bool asked)> done) = 0;
};

}  // namespace tide
