#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/media/archive/fw_mw_binder.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// One bind of a FwMwBinder. Destroying it undoes the bind.
class FwMwBindRequest : public Object {
public:
    enum class State { Stanby, Binding, Binded, Failed };

    FwMwBindRequest(std::shared_ptr<ArchiveSet> fsBinder, std::string path, FwMwBinder::BindType type, int priority);
    ~FwMwBindRequest() override;

    void startBind();

    bool isStanby() const { return _state == State::Stanby; }
    bool isBinding() const { return _state == State::Binding; }
    bool isBinded() const { return _state == State::Binded; }
    bool isFailed() const { return _state == State::Failed; }
    ArchiveSet::BindId getBindId() const { return _bindId; }

private:
    void bind();

    State _state = State::Stanby;
    std::shared_ptr<ArchiveSet> _fsBinder;
    std::string _bindPath;
    FwMwBinder::BindType _bindType;
    int _priority;
    ArchiveSet::BindId _bindId = ArchiveSet::noBind;
};

/// Starts the binds of all binders in the order they were asked for, a limited number at a time.
class FwMwBindRequestUpdater final : public FwScriptSingletonBase<FwMwBindRequestUpdater> {
public:
    static constexpr size_t MAX_BIND_COUNT = 16;

    void AddRequest(Ref<FwMwBindRequest> request);

private:
    void processUpdate() override;

    std::deque<Ref<FwMwBindRequest>> _queue;
    std::vector<Ref<FwMwBindRequest>> _activeList;
};

}  // namespace tide
