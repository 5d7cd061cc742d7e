#pragma once

#include <cstdint>
#include <string>

namespace tide::drive {

class Session;

/// What a stretch of random play did, and what it found.
struct MonkeyReport {
    int64_t frames = 0;
    int actions = 0;
    int relaunches = 0;  ///< The game quit, as a player may make it, and was started again.
    int homings = 0;     ///< How often it went back home to show that it could.
    std::string fault;   ///< Empty when every rule held. Otherwise what broke, the seed and the last actions.
};

/// A player who presses anything: taps buttons and the screen at random, drags, holds, presses back, leaves the game
/// in the background, moves the clock on, and now and then plays properly for a while. Meanwhile adverts, the cloud,
/// the web and the storage fail at random. Every few game minutes it turns the failures off and goes home by touch,
/// as a player would, to show that the game can always be brought back there. When the game quits, it is launched
/// again on the same save.
///
/// After every action it checks that nothing has gone wrong: no problem, no failure of the game, no medal count below
/// zero. The run is a function of the seed and the session.
MonkeyReport monkey(Session& session, uint64_t seed, int64_t frames);

}  // namespace tide::drive
