#pragma once

#include <list>

#include "engine/platform/services/http.h"

namespace tide {

class FailureSwitches;

/// HTTP through libcurl, moved on between frames without blocking.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(const FailureSwitches& failures);
    ~CurlHttp() override;

    std::shared_ptr<const HttpReply> send(const HttpCall& call) override;
    void update() override;

private:
    class Transfer;

    const FailureSwitches& _failures;
    void* _multi = nullptr;
    std::list<Transfer> _transfers;
};

}  // namespace tide
