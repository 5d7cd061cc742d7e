/*
 * Connects game code to the device, the storage, the movie system and the store's review request.
 * The country functions come in pairs: one reads the code from the save, the other applies the
 * rule to a code passed in. For a movie the order is create, set up, play, and a null movie may be
 * passed along that whole path. The review request is the one part with state of its own: a flag
 * for a request under way, beside the lasting mark in the save.
 */
#include "services/platform_bridges.h"

#include "engine/core/program_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"
#include "engine/platform/storage.h"
#include "engine/render/camera.h"
#include "framework/media/movie/fw_movie_base.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/system/fw_lang.h"
#include "framework/system/fw_layer.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/option_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

TIDE_TYPE(AppReviewUtility);
TIDE_TYPE(iOSPlugin);

void PlatformFunction::ShowSystemDialong(const std::string& title, const std::string& message, Action onYes,
                                         const std::string& buttonLabel) {
    platform().device().showAlert(title, message, buttonLabel, std::move(onYes));
}

uint64_t CStorageObject::GetFreeBytes(std::string_view /*driveName*/) {
    return platform().storage().freeBytes();
}

int64_t CStorageObject::GetFreeMBytes() {
    return toFreeMBytes(GetFreeBytes());
}

namespace CountryCodeUtility {

namespace {

// Compares exactly, case included, so codes must arrive in capitals.
template <size_t N>
bool isIn(const std::array<std::string_view, N>& codes, std::string_view code) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

// GetCountryCode returns an empty string here, which is not in the list, so the result is "US".
std::string GetStoreCountryCode() {
    const std::string code = GetCountryCode();
    return isIn(_storeCountryCodes, code) ? code : "US";
}

// Decided by the language option, not by a country code; without an option save it is false.
bool IsCountryCodeJP() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->getLang() == FwLang::Lang::Japanese;
}

std::string GetCountryCodeString() {
    const MobileComSaveData* mobile = AppSaveDataManager::GetMobileComSaveData();
    std::string code = mobile ? mobile->getCountryCode() : std::string();
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char could hold.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

bool IsIPNewsBannerDisp() {
    return isIPNewsBannerDisp(GetCountryCodeString());
}

NewsLanguageId GetNewsCountryTypeByCountryCode() {
    return newsCountryTypeOf(GetCountryCodeString());
}

// Narrower than newsCountryTypeOf: "CN" and "GB" get a news type there but no banner here.
bool isIPNewsBannerDisp(std::string_view code) {
    if (code.empty())
        return false;
    return code == "JP" || code == "HK" || code == "TW" || code == "KR" || isIn(_IPNewsEnCountryCodes, code) ||
           isIn(_IPNewsEn2CountryCodes, code);
}

// Whatever is not listed falls through to En, including an empty code and one in small letters.
NewsLanguageId newsCountryTypeOf(std::string_view code) {
    if (code == "JP")
        return NewsLanguageId::Jp;
    if (code == "CN")
        return NewsLanguageId::ZhS;
    if (code == "HK")
        return NewsLanguageId::ZhT;
    if (code == "TW")
        return NewsLanguageId::ZhT2;
    if (code == "KR")
        return NewsLanguageId::Ko;
    if (isIn(_IPNewsEn2CountryCodes, code))
        return NewsLanguageId::En2;
    return NewsLanguageId::En;
}

}  // namespace CountryCodeUtility

namespace BuildTimestampInfo {

// The stamp is baked into the game's data, beside the list of archives, not beside the program.
std::string GetDirPath() {
    return std::string(DEST_DIR_PATH);
}

std::string GetFilePath() {
    return fmt::format("{}/{}", DEST_DIR_PATH, DEST_FILENAME);
}

// The offset is added to the time itself, so 0 gives "1970/01/01 09:00:00" whatever the device's
// time zone.
std::string SecondsToString(int64_t unixSeconds) {
    constexpr TimeSpan OffsetTimeSpan = TimeSpan::fromHours(9);
    const DateTime time =
        DateTime(1970, 1, 1) + TimeSpan::fromSeconds(static_cast<double>(unixSeconds)) + OffsetTimeSpan;
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", time.year(), time.month(), time.day(), time.hour(),
                       time.minute(), time.second());
}

}  // namespace BuildTimestampInfo

// Null when there is no movie manager; the two functions below accept that.
Ref<FwMovieBase> MovieUtility::createMovie() {
    const Ref<FwMovieManager> movies = FwMovieManager::Instance();
    return movies ? movies->createMovie(static_cast<int>(FwLayer::Layer::FwMain)) : nullptr;
}

void MovieUtility::setDefaultSetting(Ref<FwMovieBase> movie, bool isLoop, Vec3 /*position*/, Vec3 /*rotation*/) {
    const Ref<FwCamera> main = FwCameraManager::findCamera(CameraType::Main);
    if (!movie || !main)
        return;
    movie->setLoopPlaying(isLoop);
    const Camera& camera = *main->getCamera();
    // Just inside the far plane, facing the camera, as large as the view there.
    const float distance = camera.farClipPlane * 0.99f;
    // orthographicSize is half the view's height. In perspective the height grows with distance: a
    // far plane of 1000 and a field of view of 60 degrees give a distance of 990 and a height of
    // about 1143.
    const float height = camera.orthographic ? camera.orthographicSize * 2
                                             : 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    SceneObject& quad = movie->object();
    // The offset is turned by the camera's rotation, so the quad lies straight ahead wherever the
    // camera looks.
    quad.setPosition(camera.object().getPosition() + camera.object().getRotation() * Vec3(0, 0, distance));
    quad.setRotation(camera.object().getRotation());
    quad.setLocalScale(Vec3(height * camera.aspect(), height, 1));
}

void MovieUtility::playMovie(Ref<FwMovieBase> movie) {
    if (!movie)
        return;
    movie->playMovie();
    movie->resumeMovie();
}

void AppReviewUtility::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
}

// Does nothing without a save, since the request could not be remembered, nor after an earlier
// request or while one is under way.
void AppReviewUtility::requestReview() {
    const MobileComSaveData* mobile = AppSaveDataManager::GetMobileComSaveData();
    if (!mobile || mobile->getIsRequestedReview() || _isRequesting)
        return;
    // Set before the call: if onAsked answered at once, setting it afterwards would leave it true
    // and block later requests.
    _isRequesting = true;
    platform().reports().requestReview({this, &AppReviewUtility::onAsked});
}

// The save is fetched again because the answer may come later than the request, and it may be null
// by then.
void AppReviewUtility::onAsked(bool asked) {
    _isRequesting = false;
    // However the review went, the player is not asked again; a store that could not be asked is tried next time.
    if (MobileComSaveData* mobile = AppSaveDataManager::GetMobileComSaveData(); asked && mobile)
        mobile->setIsRequestedReview(true);
}

}  // namespace tide
