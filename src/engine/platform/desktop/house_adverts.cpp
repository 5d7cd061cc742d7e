#include "engine/platform/desktop/house_adverts.h"

#include <cmath>
#include <utility>

#include "engine/core/async.h"
#include "engine/core/time.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/web/advert_card.h"

namespace tide {
namespace {

constexpr int LoadingFrames = 3;
constexpr float RewardedSeconds = 3;
constexpr float InterstitialSeconds = 1;

class HouseAdvert final : public Advert, public Object {
public:
    HouseAdvert(AdvertKind kind, AdvertListener listener, const FailureSwitches& failures)
        : _kind(kind), _listener(std::move(listener)), _failures(failures) {}

    void load() override { Async::post({this, &HouseAdvert::finishLoading}, LoadingFrames); }
    bool isPrepared() const override { return _isPrepared; }

    void play() override {
        if (_card)
            return;
        // The exchange runs first, so even a play refused by the failure switch uses up the
        // preparation, and load() is needed again.
        if (!std::exchange(_isPrepared, false) || _failures.fails(Service::Adverts)) {
            tell(_listener.onPlayFailed);
            return;
        }
        _isClosing = false;
        _card = std::make_unique<AdvertCard>();
        tell(_listener.onStarted);
        // Framed kinds start no countdown, so they never report onFinished or onClosed.
        if (_kind == AdvertKind::Native || _kind == AdvertKind::Banner || _kind == AdvertKind::Rectangle)
            _card->showInFrame(_frame);
        else
            Routine::start(this, countDown(_kind == AdvertKind::Rewarded ? RewardedSeconds : InterstitialSeconds));
    }

    void setFrame(const Rect& frame) override {
        // Kept even without a card, so that a frame set before play() is used when the card
        // appears.
        _frame = frame;
        if (_card)
            _card->setFrame(frame);
    }

    void hide() override {
        // The countdown uses the card every frame, so it has to stop before the card goes.
        Routine::stopAll(*this);
        _card.reset();
    }

private:
    void tell(const Action& callback) { Async::post({this, callback}); }

    void finishLoading() {
        _isPrepared = !_failures.fails(Service::Adverts);
        if (_isPrepared)
            _listener.onPrepared();
        else
            _listener.onPrepareFailed(AdvertListener::NoAdvert);
    }

    Routine countDown(float seconds) {
        for (; seconds > 0; seconds -= Time::unscaledDeltaTime()) {
            // Rounding up shows 3 for 2.98 seconds left and 1 for 0.4, so zero is never shown.
            _card->showCountdown(static_cast<int>(std::ceil(seconds)));
            co_await NextFrame;
        }
        tell(_listener.onFinished);
        _card->showCloseButton({this, &HouseAdvert::close});
    }

    /// The card stays over the game until the game hears that it closed: taken away at the tap, it would leave a
    /// frame of the game's screen as it stood under the advert, with the game's cameras still off.
    void close() {
        // A second tap before the posted closing runs is ignored, so onClosed is reported once;
        // play() clears the flag.
        if (std::exchange(_isClosing, true))
            return;
        Routine::stopAll(*this);
        Async::post({this, [this] {
                         hide();
                         _listener.onClosed();
                     }});
    }

    AdvertKind _kind;
    AdvertListener _listener;
    const FailureSwitches& _failures;
    bool _isPrepared = false;
    bool _isClosing = false;
    Rect _frame;
    std::unique_ptr<AdvertCard> _card;
};

}  // namespace

std::unique_ptr<Advert> HouseAdverts::create(AdvertKind kind, const std::string&, AdvertListener listener) {
    return std::make_unique<HouseAdvert>(kind, std::move(listener), _platform.failures());
}

}  // namespace tide
