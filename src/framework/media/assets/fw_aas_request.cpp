#include "framework/media/assets/fw_aas_request.h"

#include "engine/assets/labels.h"
#include "engine/core/async.h"
#include "engine/render/graphics.h"

namespace tide {

void FwAASRequest::startLoad() {
    if (_status != FwAASRequestStatus::StartWait)
        return;
    _status = FwAASRequestStatus::Loading;
    // Loaded between frames, on the main thread; its files are parsed on the loader thread in the meantime.
    Labels::readAhead(_label);
    Async::post({this, &FwAASRequest::complete});
}

void FwAASRequest::complete() {
    if (!isLoading())
        return;
    // Only drawn frames are kept short: with none, as in a game played headless, each load comes when it is due.
    if (isPaced() && Graphics::framesBegun() > 0 && _framesWaited < Labels::MostFramesALoadWaits &&
        Labels::isLoadBetterLater(_label)) {
        ++_framesWaited;
        return Async::post({this, &FwAASRequest::complete});
    }
    _isDone = true;
    const Labels::TimedLoad timed;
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
