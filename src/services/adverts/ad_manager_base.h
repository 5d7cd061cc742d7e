#pragma once

#include <memory>

#include "data/ids/system_ids.h"
#include "engine/core/math.h"
#include "engine/platform/services/adverts.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

struct DataRecordAd;

/// An advert shown in a rectangle of the screen rather than over all of it. Each kind wraps one kind of platform
/// advert; all of them show the row AppOpen. Only the native kind is ever made, by the advert manager.
class AdManagerBase : public FwScriptSingletonBase<AdManagerBase> {
public:
    enum class State { AdLoading, AdLoaded, AdPlaying, AdEnd, AdWait, AdRetry, AdRetryWait, DispError };

    void Show();
    void Hide();
    /// In screen pixels, y from the top. Used at the next show.
    void SetRect(float x, float y, float width, float height);
    State getState() const { return _stateCtrl.getCurrentState(); }

    static const DataRecordAd* GetAdData(AdId adId);
    static std::string GetAdIdAndroid(AdId adId);
    static std::string GetAdIdiOS(AdId adId);

protected:
    virtual void InitAdUtility(AdId /*adId*/) {}
    virtual void LoadAdUtility() {}
    virtual void ShowAdUtility() {}
    virtual void HideAdUtility() {}
    virtual void SetView(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}

    /// What the platform's advert reports.
    AdvertListener makeListener(bool withLoadError = true);
    void HandleLoadFinish() { _isLoadFinish = true; }
    void HandleLoadError() { _isLoadError = true; }

    Rect rect() const { return {_x, _y, _width, _height}; }

    std::unique_ptr<Advert> _utility;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::AdWait};
    float _x = 0;
    float _y = 0;
    float _width = 100;
    float _height = 100;
    bool _isLoadFinish = false;
    bool _isLoadError = false;
};

/// A native advert in a frame: the one the app-open window shows.
class AdNativeManager final : public AdManagerBase {
protected:
    void InitAdUtility(AdId adId) override;
    void LoadAdUtility() override;
    void ShowAdUtility() override;
    void HideAdUtility() override;
    void SetView(float x, float y, float width, float height) override;
};

/// A full-screen advert as the game is opened; nothing makes one.
class AdAppOpenManager final : public AdManagerBase {
protected:
    void InitAdUtility(AdId adId) override;
    void LoadAdUtility() override;
    void ShowAdUtility() override;
};

/// A banner, and a rectangle advert: nothing makes either.
template <AdvertKind Kind>
class AdFramedManager final : public AdManagerBase {
protected:
    void InitAdUtility(AdId adId) override;
    void LoadAdUtility() override;
    void ShowAdUtility() override;
    void HideAdUtility() override;
    void SetView(float x, float y, float width, float height) override;
};
using AdBannerManager = AdFramedManager<AdvertKind::Banner>;
using AdRectangleManager = AdFramedManager<AdvertKind::Rectangle>;

}  // namespace tide
