#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tide::drive {

class Session;

/// What a stretch of random play did, and what it found.
struct MonkeyReport {
    int64_t frames = 0;
    int actions = 0;
    int relaunches = 0;                          ///< The game quit, as a player may make it, and was started again.
    int homings = 0;                             ///< How often it went back home to show that it could.
    std::map<std::string, int> actionsByScreen;  ///< Where the random actions were made, on the way home or not.
    std::string fault;  ///< Empty when every rule held. Otherwise what broke, the seed and the last actions.
};

/// Tells a play that is held for good from one that only waits. Fed the play's clock in every frame, it finds a clock
/// that has stood still for longer than any catch holds it while nothing is open over the play: a soft lock, however
/// many buttons still answer. A clock that runs on, even round to the second it showed before, is no stop.
class StillClockWatch {
public:
    /// Longer than any catch holds the clock.
    static constexpr int64_t Patience = 720;
    /// How often, while the clock stands, it asks whether anything has come over the play.
    static constexpr int64_t LookInterval = 30;

    /// One frame. `clock` is the seconds left of a play that is running to its end, nothing when there is none;
    /// `isOpenToPlay` (nothing is over the play, its menu button is in reach) is asked only now and then, as it is
    /// dear. Answers what broke, once.
    std::optional<std::string> see(std::optional<int> clock, const std::function<bool()>& isOpenToPlay);
    /// For how many frames the clock has shown the same second, whatever was over the play meanwhile.
    int64_t framesStill() const { return _frame - _shownSince; }

private:
    int64_t _frame = 0;
    std::optional<int> _clock;  ///< The clock in the frame before.
    int64_t _shownSince = 0;    ///< Since when it has shown that second.
    int64_t _openSince = 0;     ///< Since when it has stood there with the play open to the player.
    bool _isReported = false;
};

/// A player who presses anything: taps buttons and the screen at random, drags, holds, presses back, leaves the game
/// in the background, moves the clock on, and now and then plays properly for a while. Meanwhile adverts, the cloud,
/// the web and the storage fail at random. Every few game minutes it turns the failures off and goes home, by touch
/// and by the pad as a player would, to show that the game can always be brought back there. When the game quits, it is
/// launched again on the same save.
///
/// After every action it checks that nothing has gone wrong: no problem, no failure of the game, no medal count below
/// zero; and in every frame that no play's clock stands still with nothing over it (StillClockWatch). The run is a
/// function of the seed and the session.
MonkeyReport monkey(Session& session, uint64_t seed, int64_t frames);

}  // namespace tide::drive
