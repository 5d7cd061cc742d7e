#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tide {

enum class FwAASRequestStatus { StartWait, Loading, Loaded, Destroyed };

/// One label on its way in. The asset manager makes, starts and destroys requests; others hold one to wait for it.
class FwAASRequest : public Object {
public:
    explicit FwAASRequest(std::string label) : _label(std::move(label)) {}

    const std::string& getLabel() const { return _label; }

    // How far it is.
    /// Also true once the load has failed, or the request is destroyed.
    bool isDone() const { return _isDone; }
    bool isLoading() const { return _status == FwAASRequestStatus::Loading; }
    bool isDestroyed() const { return _status == FwAASRequestStatus::Destroyed; }
    bool isValid() const { return !isDestroyed(); }
    virtual float getProgressRate() const { return _isDone ? 1.0f : 0.0f; }
    float getProgressWeight() const { return 1000; }
    float getProgressCount() const { return getProgressWeight() * getProgressRate(); }
    virtual int getLoadingCount() const { return 1; }

    /// A resident request survives changes of screen.
    bool isDontDestroy() const { return _isDontDestroy; }
    void setDontDestroy() { _isDontDestroy = true; }

    // For the asset manager.
    void startLoad();
    void destroy();

protected:
    /// Does the loading, between frames.
    virtual void callbackCompleted() = 0;
    /// Whether its load waits for a frame with time for it (Labels::isLoadBetterLater). A scene does not: the screen
    /// that it is comes as soon as it can.
    virtual bool isPaced() const { return true; }
    virtual void release() = 0;

    FwAASRequestStatus _status = FwAASRequestStatus::StartWait;

private:
    void complete();

    std::string _label;
    bool _isDontDestroy = false;
    bool _isDone = false;
    int _framesWaited = 0;  ///< For its files, or for a frame with time to load it.
};

}  // namespace tide
