#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace tide {

struct HttpCall {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers{};
    Bytes body{};
    int timeoutSeconds = 30;
};

/// How an HTTP call went. It changes only between frames.
struct HttpReply {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    Result result = Result::InProgress;
    int status = 0;
    std::string error{};  ///< Empty unless the call failed.
    Bytes body{};

    static HttpReply unreachable() { return {Result::ConnectionError, 0, "The network cannot be reached"}; }

    bool isDone() const { return result != Result::InProgress; }
    std::string text() const { return {body.begin(), body.end()}; }
};

/// Calls to http and https addresses.
class Http {
public:
    virtual ~Http() = default;

    /// Starts a call. Look at the reply each frame; letting go of it abandons the call.
    virtual std::shared_ptr<const HttpReply> send(const HttpCall& call) = 0;
    /// Moves the calls on. The engine does this between frames.
    virtual void update() = 0;
};

}  // namespace tide
