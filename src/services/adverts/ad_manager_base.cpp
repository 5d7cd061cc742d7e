/*
 * Runs one platform advert through a small state machine. Show clears the load flags, has the
 * subclass create and load its advert, and enters AdLoading; the platform's listener does no more
 * than raise a flag. Later updates read those flags, so playing starts from the update and not
 * from inside the platform's callback. Hide ends the round from whichever state it is in, and the
 * states from AdPlaying on do nothing by themselves.
 */
#include "services/adverts/ad_manager_base.h"

#include "data/tables/system/ad_tables.h"
#include "engine/platform/platform.h"
#include "services/adverts/ad_manager.h"
#include "services/platform_bridges.h"

namespace tide {

TIDE_TYPE(AdNativeManager);

void AdManagerBase::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
}

void AdManagerBase::processInitialize() {
    _stateCtrl.registerState(State::AdLoading, {this, [this] {
                                                    // The finished flag is tested first, so it wins if
                                                    // both flags are up by the same update. A failed
                                                    // load goes to AdWait, where nothing tries again
                                                    // until the next Show.
                                                    if (_isLoadFinish)
                                                        _stateCtrl.changeState(State::AdLoaded);
                                                    else if (_isLoadError)
                                                        _stateCtrl.changeState(State::AdWait);
                                                }});
    _stateCtrl.registerState(State::AdLoaded, {this, [this] {
                                                   ShowAdUtility();
                                                   _stateCtrl.changeState(State::AdPlaying);
                                               }});
    for (State idle :
         {State::AdPlaying, State::AdEnd, State::AdWait, State::AdRetry, State::AdRetryWait, State::DispError})
        _stateCtrl.registerState(idle, {this, [] {}});
    setUpdateFlag(UpdateType::Update, true);
}

void AdManagerBase::processUpdate() {
    _stateCtrl.update();
}

void AdManagerBase::Show() {
    // Both flags are cleared before the load begins. A listener that answers while LoadAdUtility
    // is still running keeps its flag; a reset placed after it would wipe the answer and leave the
    // state in AdLoading.
    _isLoadFinish = false;
    _isLoadError = false;
    InitAdUtility(AdId::AppOpen);
    LoadAdUtility();
    _stateCtrl.changeState(State::AdLoading);
}

void AdManagerBase::Hide() {
    _isLoadFinish = false;
    _isLoadError = false;
    HideAdUtility();
    _stateCtrl.changeState(State::AdEnd);
}

void AdManagerBase::SetRect(float x, float y, float width, float height) {
    _x = x;
    _y = y;
    _width = width;
    _height = height;
}

const DataRecordAd* AdManagerBase::GetAdData(AdId adId) {
    return DataTableAd::find(adId);
}

std::string AdManagerBase::GetAdIdAndroid(AdId adId) {
    // The table may have no such row; the id is then empty.
    const DataRecordAd* row = GetAdData(adId);
    return row ? AdManager::unitIdOf(*row) : std::string();
}

std::string AdManagerBase::GetAdIdiOS(AdId adId) {
    const DataRecordAd* row = GetAdData(adId);
    if (!row)
        return {};
    // Chosen by country code here, while the Android id goes through AdManager::unitIdOf.
    return CountryCodeUtility::IsCountryCodeJP() ? row->ios_ad_id : row->ios_ad_id_abroad;
}

AdvertListener AdManagerBase::makeListener(bool withLoadError) {
    AdvertListener listener;
    listener.onPrepared = {this, &AdManagerBase::HandleLoadFinish};
    // Left out, _isLoadError stays false and a failure does not end AdLoading. The platform's
    // error number is dropped either way.
    if (withLoadError)
        listener.onPrepareFailed = {this, [this](int) { HandleLoadError(); }};
    return listener;
}

// A new configuration replaces the old advert; a load that the old one reported late no longer counts.
void AdNativeManager::InitAdUtility(AdId adId) {
    _utility = platform().adverts().create(AdvertKind::Native, GetAdIdAndroid(adId), makeListener());
}

void AdNativeManager::LoadAdUtility() {
    if (_utility)
        _utility->load();
}

void AdNativeManager::ShowAdUtility() {
    if (_utility)
        _utility->play();
    // The frame goes over after play, as SetRect last stored it; if it was never called, that is
    // 100 by 100 at 0, 0.
    const Rect frame = rect();
    SetView(frame.x, frame.y, frame.width, frame.height);
}

void AdNativeManager::HideAdUtility() {
    if (_utility)
        _utility->hide();
}

void AdNativeManager::SetView(float x, float y, float width, float height) {
    if (_utility)
        _utility->setFrame({x, y, width, height});
}

void AdAppOpenManager::InitAdUtility(AdId adId) {
    _utility = platform().adverts().create(AdvertKind::AppOpen, GetAdIdAndroid(adId), makeListener());
}

void AdAppOpenManager::LoadAdUtility() {
    if (_utility)
        _utility->load();
}

void AdAppOpenManager::ShowAdUtility() {
    if (_utility && _utility->isPrepared())
        _utility->play();
}

template <AdvertKind Kind>
void AdFramedManager<Kind>::InitAdUtility(AdId adId) {
    // These kinds hear of no failed load: they wait in AdLoading until hidden.
    this->_utility = platform().adverts().create(Kind, GetAdIdAndroid(adId), this->makeListener(false));
}

template <AdvertKind Kind>
void AdFramedManager<Kind>::LoadAdUtility() {
    if (this->_utility)
        this->_utility->load();
}

template <AdvertKind Kind>
void AdFramedManager<Kind>::ShowAdUtility() {
    if (this->_utility)
        this->_utility->play();
}

template <AdvertKind Kind>
void AdFramedManager<Kind>::HideAdUtility() {
    if (this->_utility)
        this->_utility->hide();
}

template <AdvertKind Kind>
void AdFramedManager<Kind>::SetView(float x, float y, float width, float height) {
    if (this->_utility)
        this->_utility->setFrame({x, y, width, height});
}

// The template's members are defined in this source file, so each kind used elsewhere has to be
// instantiated here, or it will not link.
template class AdFramedManager<AdvertKind::Banner>;
template class AdFramedManager<AdvertKind::Rectangle>;

}  // namespace tide
