/*
 * Queues each call beside a reply shared with the caller, which update() later fills in place.
 */
#include "engine/platform/headless/headless_http.h"

#include "engine/platform/failure_switches.h"

namespace tide {

std::shared_ptr<const HttpReply> HeadlessHttp::send(const HttpCall& call) {
    return _waiting.emplace_back(call, std::make_shared<HttpReply>()).second;
}

void HeadlessHttp::update() {
    const bool isReachable = _server && !_failures.fails(Service::Web);
    // Emptied first, so a call sent while answering waits for the next update.
    for (const auto& [call, reply] : std::exchange(_waiting, {}))
        *reply = isReachable ? _server(call) : HttpReply::unreachable();
}

}  // namespace tide
