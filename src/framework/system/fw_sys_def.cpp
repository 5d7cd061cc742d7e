/*
 * Keeps the version, the archive folder and the log as globals behind plain functions. awake fills
 * in the version and then the languages; the folder stays empty, and file names go unprefixed,
 * until it is set.
 */
#include "framework/system/fw_sys_def.h"

#include <cmath>
#include <numeric>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "framework/system/fw_lang.h"

namespace tide::FwSysDef {

namespace {

struct AppVersion {
    std::string text;
    std::array<int, 3> values{};
};

struct StreamingAssets {
    std::string folder;
};

struct SystemLog : FwTagLog {
    SystemLog() : FwTagLog("<color=orange>[sys]</color>") {}
};

}  // namespace

void awake() {
    initAppVersion(Application::version());
    FwLang::initLang();
}

void initAppVersion(std::string_view version) {
    auto& [text, values] = global<AppVersion>();
    text = version;
    // Cleared before the length test, so "1.2" leaves three zeros and not the numbers of an
    // earlier version. Its text is kept all the same.
    values = {};
    const auto parts = split(version, '.');
    if (parts.size() < values.size())
        return;
    // Parts after the third are ignored, and one that doesn't parse counts as 0.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int>(parseInteger(parts[i]).value_or(0));
}

const std::string& getAppVersion() {
    return global<AppVersion>().text;
}

int getAppVersionValue(int index) {
    const auto& values = global<AppVersion>().values;
    return index >= 0 && index < std::ssize(values) ? values[index] : -1;
}

int getAppVersionTotalValue() {
    const auto& values = global<AppVersion>().values;
    return std::accumulate(values.begin(), values.end(), 0);
}

// The total is a plain sum, so 1.0.0, 0.1.0 and 0.0.1 all qualify.
bool isFirstVersion() {
    return getAppVersionTotalValue() == 1;
}

std::string getDownloadDstPath() {
    return platform().storage().dataPath().string();
}

std::string getMwSteamingAssetsFilePath(std::string_view fileName) {
    const std::string& folder = global<StreamingAssets>().folder;
    return folder.empty() ? std::string(fileName) : fmt::format("{}/{}", folder, fileName);
}

void setMwStreamingAssetsPath(std::string folder) {
    global<StreamingAssets>().folder = std::move(folder);
}

// The field of view is in degrees. Width 1600 at aspect 16:9 gives height 900; at 90 degrees the
// distance is 450 / tan(45°) = 450. A width of 0 or less makes both results 0.
float getCameraDistanceWithWidthSize(float aspect, float verticalFieldOfView, float width, float& height) {
    height = width > 0 ? width / aspect : 0;
    return height / 2 / std::tan(glm::radians(verticalFieldOfView / 2));
}

FwTagLog& log() {
    return global<SystemLog>();
}

}  // namespace tide::FwSysDef
