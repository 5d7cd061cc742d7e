#include "framework/media/assets/fw_aas_request.h"

#include "engine/core/async.h"

namespace tide {

void FwAASRequest::startLoad() {
    if (_status != FwAASRequestStatus::StartWait)
        return;
    _status = FwAASRequestStatus::Loading;
    Async::post({this, &FwAASRequest::complete});
}

void FwAASRequest::complete() {
    if (!isLoading())
        return;
    _isDone = true;
    callbackCompleted();
}

void FwAASRequest::destroy() {
    if (!isValid())
        return;
    _status = FwAASRequestStatus::Destroyed;
    _isDone = true;
    release();
}

}  // namespace tide
