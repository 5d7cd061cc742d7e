#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace tide {

/// The first three fill the screen until the player closes them; the others stay in a frame until they are hidden.
enum class AdvertKind { Interstitial, Rewarded, AppOpen, Native, Banner, Rectangle };

/// What an advert reports, always between frames: prepared or not; then started, finished or failed; then closed.
struct AdvertListener {
    /// The error code for "there is no advert to show".
    static constexpr int NoAdvert = 0;

    Action onPrepared{};
    Callback<void(int errorCode)> onPrepareFailed{};
    Action onStarted{};
    Action onFinished{};
    Action onPlayFailed{};
    Action onClosed{};
};

/// One advert. It draws itself above the game and takes its own input; destroying it takes it away in silence.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void load() = 0;
    virtual bool isPrepared() const = 0;
    virtual void play() = 0;

    // For the framed kinds.
    /// In pixels from the top left.
    virtual void setFrame(const Rect& frame) = 0;
    virtual void hide() = 0;
};

/// The source of adverts.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual std::unique_ptr<Advert> create(AdvertKind kind, const std::string& unitId, AdvertListener listener) = 0;

    /// Whether the player has agreed to adverts chosen for them.
    virtual void setConsent(bool agreed) = 0;
    virtual bool hasConsent() const = 0;
};

}  // namespace tide
