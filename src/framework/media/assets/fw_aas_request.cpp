#include "framework/media/assets/fw_aas_request.h"

#include "engine/assets/labels.h"
#include "engine/core/async.h"
#include "engine/core/time.h"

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
    // A file still being parsed on the loader thread would be waited for here, and one never begun parsed here: the
    // load waits a frame or two for the thread instead, so that a screen's many models come over a few frames and none
    // is parsed on the game thread. What found no room ahead as the load began may find it now. The driver's frames
    // (Time::isLockstep) load in the frame after the request, as what they do may not hang on how fast a thread is.
    if (!Time::isLockstep() && _framesWaited < MostFramesWaited) {
        Labels::readAhead(_label);
        if (Labels::isReadingAhead(_label)) {
            ++_framesWaited;
            return Async::post({this, &FwAASRequest::complete});
        }
    }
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
