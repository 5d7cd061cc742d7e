#pragma once

// The attribution service's share of the player's consent.
namespace tide::AttributionController {

/// Tells the attribution service what the player agreed to, as one consent event, and lets the analytics record only
/// with the player's leave.
void setGDPR(bool isAdTargeting, bool isAnalytics, bool isPersonalizeAd);

}  // namespace tide::AttributionController
