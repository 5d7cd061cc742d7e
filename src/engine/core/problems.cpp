/*
 * Keeps distinct messages and the echo switch in one global Log, so resetGlobals drops the
 * messages and turns echo back on.
 */
#include "engine/core/problems.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"

namespace tide::Problems {
namespace {

struct Log {
    std::vector<std::string> messages;
    bool echo = true;
};

}  // namespace

void record(std::string message) {
    Log& log = global<Log>();
    // Only messages still held count as repeats: after take, the same words are printed and
    // recorded again.
    if (std::ranges::find(log.messages, message) != log.messages.end())
        return;
    if (log.echo)
        fmt::print(stderr, "problem: {}\n", message);
    log.messages.push_back(std::move(message));
}

const std::vector<std::string>& all() {
    return global<Log>().messages;
}

std::vector<std::string> take() {
    return std::exchange(global<Log>().messages, {});
}

void setEcho(bool echo) {
    global<Log>().echo = echo;
}

}  // namespace tide::Problems
