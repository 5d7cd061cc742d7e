#pragma once

#include "engine/platform/services/adverts.h"

namespace tide {

class Platform;

/// Adverts without an advert network: each is a short card of the game's own that runs the whole life cycle.
class HouseAdverts final : public Adverts {
public:
    explicit HouseAdverts(Platform& platform) : _platform(platform) {}

    std::unique_ptr<Advert> create(AdvertKind kind, const std::string& unitId, AdvertListener listener) override;
    void setConsent(bool agreed) override { _hasConsent = agreed; }
    bool hasConsent() const override { return _hasConsent; }

private:
    Platform& _platform;
    bool _hasConsent = false;
};

}  // namespace tide
