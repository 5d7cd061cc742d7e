#pragma once

#include <functional>

#include "engine/platform/services/http.h"

namespace tide {

class FailureSwitches;

/// A network with nobody on it, unless a test supplies a server. Calls are answered in the next frame.
class HeadlessHttp final : public Http {
public:
    using Server = std::function<HttpReply(const HttpCall&)>;

    explicit HeadlessHttp(const FailureSwitches& failures) : _failures(failures) {}

    /// A server that answers with a reply still in progress never answers.
    void setServer(Server server) { _server = std::move(server); }

    std::shared_ptr<const HttpReply> send(const HttpCall& call) override;
    void update() override;

private:
    const FailureSwitches& _failures;
    Server _server;
    std::vector<std::pair<HttpCall, std::shared_ptr<HttpReply>>> _waiting;
};

}  // namespace tide
