#pragma once

#include <iosfwd>

#include "app/game.h"
#include "drive/session.h"
#include "engine/core/value.h"

namespace tide::drive {

using Words = std::vector<std::string>;

/// Splits a line at spaces, keeping "quoted words" together and dropping a # comment. Nothing for an unclosed quote.
std::optional<Words> splitCommand(std::string_view line);

/// Plays a game by the commands of docs/driver.md.
class Driver {
public:
    explicit Driver(const HeadlessOptions& options = {}, const std::function<void()>& start = startGame);

    Session& session() { return _session; }

    /// Answers {"ok":true,...} or {"ok":false,"error":"..."}; null for a line without a command.
    Value run(std::string_view line);
    /// Answers each line up to `quit` or the end, then quits. True when all succeeded and there was no problem.
    bool runScript(std::istream& input, std::ostream& output);

private:
    Value dispatch(const Words& words);

    Session _session;
    bool _hasFailed = false;
    bool _wasToldToQuit = false;
};

}  // namespace tide::drive
