/*
 * Hands the player's consent to the reports service in two steps: the analytics answer goes to
 * setConsent first, and only then are the three answers tracked together, each as "1" or "0".
 */
#include "services/attribution_controller.h"

#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"

namespace tide::AttributionController {

void setGDPR(bool isAdTargeting, bool isAnalytics, bool isPersonalizeAd) {
    Reports& reports = platform().reports();
    reports.setConsent(isAnalytics);
    const auto flag = [](bool isOn) { return std::string(isOn ? "1" : "0"); };
    reports.track(Reports::Channel::Attribution, "consent",
                  {{"ad_targeting_flg", flag(isAdTargeting)},
                   {"analytics_flg", flag(isAnalytics)},
                   {"personalize_ad_flg", flag(isPersonalizeAd)}});
}

}  // namespace tide::AttributionController
