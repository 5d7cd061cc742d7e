#pragma once

#include <string>

// The few events that the game reports to its makers: the player's consent, and the end of the first tutorial.
// Nothing is recorded until the player has agreed (see Reports).
namespace tide {

namespace AttributionController {

void initialize();
/// The player's answers to the consent questions, as "1" and "0".
void setGDPR(bool adTargeting, bool analytics, bool adPersonalize);
void setTutorialEnd();
void setUserId(const std::string& userId);
inline const char* toParameter(bool flag) {
    return flag ? "1" : "0";
}
bool isInitialized();

}  // namespace AttributionController

namespace AnalyticsController {

/// Starts the check of what analytics needs; it is enabled once that answers, a frame later.
void initialize();
void setTutorialEnd();
void setUserId(const std::string& userId);
bool Enabled();
bool isInitialized();

}  // namespace AnalyticsController

}  // namespace tide
