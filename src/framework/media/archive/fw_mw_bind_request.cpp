/*
 * Feeds binds from a shared queue into archive sets. AddRequest switches the updater on,
 * processUpdate starts waiting requests, and each posts its own bind and ends as Binded or Failed,
 * which frees its slot at the next update. The queue and the active list do not own the requests,
 * so their references can turn null.
 */
#include "framework/media/archive/fw_mw_bind_request.h"

#include "engine/assets/assets.h"
#include "engine/core/async.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

namespace {

ArchiveSet::Kind kindOf(FwMwBinder::BindType type) {
    if (type == FwMwBinder::BindType::Pak)
        return ArchiveSet::Kind::Archive;
    return type == FwMwBinder::BindType::File ? ArchiveSet::Kind::File : ArchiveSet::Kind::Folder;
}

}  // namespace

FwMwBindRequest::FwMwBindRequest(std::shared_ptr<ArchiveSet> fsBinder, std::string path, FwMwBinder::BindType type,
                                 int priority)
    : _fsBinder(std::move(fsBinder)), _bindPath(std::move(path)), _bindType(type), _priority(priority) {}

FwMwBindRequest::~FwMwBindRequest() {
    _fsBinder->unbind(_bindId);
}

void FwMwBindRequest::startBind() {
    // A second start would post another bind and lose the first id, which the destructor needs.
    if (!isStanby())
        return;
    FwSysDef::Log("Bind: " + _bindPath);
    _state = State::Binding;
    Async::post({this, &FwMwBindRequest::bind});
}

void FwMwBindRequest::bind() {
    // An absolute _bindPath replaces the assets root in this join.
    _bindId = _fsBinder->bind(Assets::root() / _bindPath, kindOf(_bindType));
    if (_bindId == ArchiveSet::noBind) {
        _state = State::Failed;
        return;
    }
    _fsBinder->setPriority(_bindId, _priority);
    _state = State::Binded;
    FwSysDef::Log("Binded " + _bindPath);
}

void FwMwBindRequestUpdater::AddRequest(Ref<FwMwBindRequest> request) {
    _queue.push_back(request);
    setUpdateFlag(UpdateType::Update, true);
}

void FwMwBindRequestUpdater::processUpdate() {
    // Finished binds go first, so their slots are refilled in the same update. Of 20 new requests
    // 16 start and 4 wait.
    std::erase_if(_activeList, [](Ref<FwMwBindRequest> request) { return !request || !request->isBinding(); });
    for (; !_queue.empty() && _activeList.size() < MAX_BIND_COUNT; _queue.pop_front()) {
        if (const Ref<FwMwBindRequest> request = _queue.front()) {
            request->startBind();
            _activeList.push_back(request);
        }
    }
    // An empty active list means the queue is empty too, so updates can stop until AddRequest.
    if (_activeList.empty())
        setUpdateFlag(UpdateType::Update, false);
}

}  // namespace tide
