#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/ids/home_ids.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "framework/script/fw_script_singleton_base.h"

// Small bridges between the game and the device.
namespace tide {

/// The device's own dialog, and the questions of tracking that this platform does not ask.
namespace PlatformFunction {

/// One button; `onYes` runs on the game's thread once it is pressed.
void ShowSystemDialong(const std::string& title, const std::string& message, Action onYes,
                       const std::string& buttonLabel);
inline void RequestIDFA() {}
inline bool IsTrackingNotDetermined() {
    return true;
}

}  // namespace PlatformFunction

/// The free space where the game keeps its files.
namespace CStorageObject {

uint64_t GetFreeBytes(std::string_view driveName = {});
int64_t GetFreeMBytes();
/// The whole mebibytes of a number of bytes, as the store counts them.
constexpr int64_t toFreeMBytes(uint64_t bytes) {
    return static_cast<int64_t>((bytes + 1023) / 1'048'576);
}

}  // namespace CStorageObject

/// The country the player is in, as far as the game knows, and which news it gets.
namespace CountryCodeUtility {

/// The countries where the store sells the game.
constexpr std::array<std::string_view, 57> _storeCountryCodes{
    "JP", "AU", "BG", "CL", "CY", "DK", "FI", "DE", "HK", "IS", "ID", "IL", "KR", "LV", "LU", "MY", "MX", "NZ", "PH",
    "PT", "RU", "SG", "SI", "ES", "CH", "TH", "UA", "GB", "AR", "AT", "BR", "CA", "HR", "CZ", "EE", "FR", "GR", "HU",
    "IN", "IE", "IT", "KW", "LT", "MO", "MT", "NL", "NO", "PL", "RO", "SA", "SK", "ZA", "SE", "TW", "TR", "AE", "US"};
constexpr std::array<std::string_view, 6> _IPNewsEnCountryCodes{"US", "CL", "MX", "AR", "BR", "CA"};
constexpr std::array<std::string_view, 4> _IPNewsEn2CountryCodes{"ID", "SG", "MY", "TH"};

/// The device's country: none on this platform.
inline std::string GetCountryCode() {
    return {};
}
std::string GetStoreCountryCode();
/// Whether the game is played in Japanese.
bool IsCountryCodeJP();
/// The country the save holds, in capitals.
std::string GetCountryCodeString();
bool IsIPNewsBannerDisp();
NewsLanguageId GetNewsCountryTypeByCountryCode();

// The same rules, for a code of the caller's.
bool isIPNewsBannerDisp(std::string_view code);
NewsLanguageId newsCountryTypeOf(std::string_view code);

}  // namespace CountryCodeUtility

/// When this build was made.
namespace BuildTimestampInfo {

constexpr std::string_view DEST_DIR_PATH = "BuildTimestamp";
constexpr std::string_view DEST_FILENAME = "timestamp";

/// Where the bake writes the stamp, in the data packed with the game (`Assets::read`).
std::string GetDirPath();
std::string GetFilePath();
/// "yyyy/MM/dd HH:mm:ss", nine hours ahead of UTC as the developers read it.
std::string SecondsToString(int64_t unixSeconds);

}  // namespace BuildTimestampInfo

class FwMovieBase;

/// A movie behind everything the main camera sees. Nothing in the game uses it; the play's backdrops have their own.
namespace MovieUtility {

Ref<FwMovieBase> createMovie();
/// Stretches the movie over the far plane of the main camera. The place and turn are not used.
void setDefaultSetting(Ref<FwMovieBase> movie, bool isLoop, Vec3 position = {}, Vec3 rotation = {});
void playMovie(Ref<FwMovieBase> movie);

}  // namespace MovieUtility

/// Asks the store, once in the player's life, to invite a review.
class AppReviewUtility final : public FwScriptSingletonBase<AppReviewUtility> {
public:
    /// A rank-S count that the result screen asks for before it requests one.
    static constexpr int COUNT_SRANK = 2;

    void requestReview();

private:
    void processAwake() override;
    void onAsked(bool asked);

    bool _isRequesting = false;
};

/// The stand-ins of the other phone's bridge: nothing creates them, and each does nothing.
class iOSPlugin final : public Component {
public:
    static constexpr std::string_view NOT_SUPPORTED = "not supported on this platform";

    void ShowAlert() {}
    void ShowAlertConfirmation() {}
    void ShareMessage() {}
    void GetBatteryLevel() {}
    int GetBatteryStatus() { return 0; }
    int iCloudGetIntValue() { return 0; }
    bool iCloudGetBoolValue() { return false; }
    bool iCloudSaveValue() { return false; }
    bool iCloudSaveIntValue() { return false; }
    bool iCloudSaveBoolValue() { return false; }
    bool iCloudSaveStringValue() { return false; }
    std::string iCloudGetValue() { return {}; }
    std::string iCloudGetStringValue() { return {}; }
};

}  // namespace tide
