#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/platform/services/cloud.h"

namespace tide {

struct Bitmap;

/// The copy of the save that is kept in the cloud, with four counters by which the player can tell copies apart.
struct CloudSaveData {
    DateTime saveDateTime{};  ///< Written for whoever looks at the copy; never read back.
    int32_t LoginDayCounter = 0;
    int32_t PlayCount = 0;
    int32_t totalFishGetNum = 0;
    int64_t totalMedalNum = 0;
    std::string data{};  ///< The bytes of the save file, in Base64.

    bool hasSameCounters(const CloudSaveData& other) const;
};

/// The record's form in the cloud: JSON. What is no such record reads as nothing.
namespace CloudSaveDataHandler {

std::string ConvertToJSON(const CloudSaveData& record);
std::optional<CloudSaveData> ConvertFromJSON(std::string_view text);
Bytes ConvertToByteArray(const CloudSaveData& record);
std::optional<CloudSaveData> ConvertFromByteArray(ByteView bytes);

}  // namespace CloudSaveDataHandler

/// One upload or download. Look at IsEnd() each frame. It keeps itself alive until the service has answered, and the
/// service answers on the main thread.
class CloudSaveDataHandle : public std::enable_shared_from_this<CloudSaveDataHandle> {
public:
    enum class Mode { Load, Save };

    void LoadRequest() { start(Mode::Load, std::nullopt); }
    void SaveRequest(const CloudSaveData& record) { start(Mode::Save, record); }

    bool IsEnd() const { return _isEnd; }
    /// Also set when the cloud holds something that is no record.
    bool IsError() const { return _isError; }
    /// After a download without an error, nothing means that no copy has been stored yet.
    const std::optional<CloudSaveData>& getCloudSaveData() const { return _cloudSaveData; }

    void SetResult(std::optional<CloudSaveData> record, bool isEnd, bool isError);

    /// A cover picture of 1024 by 700 for a saved game, from the lower left of the screen. Needs a graphics context.
    static Bitmap getScreenshot();

private:
    void start(Mode mode, std::optional<CloudSaveData> record);
    /// The next step, as a callback that keeps the handle alive.
    template <class Answer>
    Callback<void(Answer)> then(void (CloudSaveDataHandle::*step)(Answer));
    void onSignIn(Cloud::SignIn result);
    void onOpened(bool succeeded);
    void onRead(std::optional<Bytes> content);
    void finish(bool succeeded) { SetResult(std::move(_cloudSaveData), true, !succeeded); }

    bool _isError = false;
    bool _isEnd = false;
    Mode _mode = Mode::Save;
    std::optional<CloudSaveData> _cloudSaveData;
};

}  // namespace tide
