/*
 * Turns a cloud record into JSON and back, and runs one upload or download as a chain of
 * callbacks. start() clears the last result and asks for a sign-in; once the saved game is open,
 * onOpened() reads or commits according to _mode. A step that cannot go on calls finish(), which
 * sets the end and error flags together, so whoever polls the handle sees one outcome.
 */
#include "player_data/save/cloud_save_data.h"

#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "framework/util/fw_date_timer.h"

namespace tide {
namespace {

constexpr const char* SavedGameName = "mySaveData";

// The fields hold addresses inside the record, so it must outlive them. saveDateTime is left out,
// which is why ConvertToJSON() writes it separately.
Fields fieldsOf(CloudSaveData& record) {
    Fields fields;
    fields("LoginDayCounter", record.LoginDayCounter)("PlayCount", record.PlayCount);
    fields("totalFishGetNum", record.totalFishGetNum)("totalMedalNum", record.totalMedalNum)("data", record.data);
    return fields;
}

}  // namespace

bool CloudSaveData::hasSameCounters(const CloudSaveData& other) const {
    return LoginDayCounter == other.LoginDayCounter && PlayCount == other.PlayCount &&
           totalFishGetNum == other.totalFishGetNum && totalMedalNum == other.totalMedalNum;
}

std::string CloudSaveDataHandler::ConvertToJSON(const CloudSaveData& record) {
    Value json;
    json.set("saveDateTime", record.saveDateTime.format("yyyy-MM-ddTHH:mm:ss"));
    CloudSaveData described = record;
    const Fields fields = fieldsOf(described);
    for (const Field& field : fields.all())
        json.set(field.name, toValue(field.address, *field.type));
    return writeJson(json);
}

std::optional<CloudSaveData> CloudSaveDataHandler::ConvertFromJSON(std::string_view text) {
    const auto json = parseJson(text);
    CloudSaveData record;
    FieldReader reader(SavedGameName);
    // The written saveDateTime is not among the fields, so a strict reader would refuse the
    // records made here.
    reader.allowsUnknownKeys = true;
    if (!json || !reader.readFields(*json, fieldsOf(record)))
        return std::nullopt;
    return record;
}

Bytes CloudSaveDataHandler::ConvertToByteArray(const CloudSaveData& record) {
    const std::string text = ConvertToJSON(record);
    return {text.begin(), text.end()};
}

std::optional<CloudSaveData> CloudSaveDataHandler::ConvertFromByteArray(ByteView bytes) {
    return ConvertFromJSON(asText(bytes));
}

void CloudSaveDataHandle::SetResult(std::optional<CloudSaveData> record, bool isEnd, bool isError) {
    _cloudSaveData = std::move(record);
    _isError = isError;
    _isEnd = isEnd;
}

Bitmap CloudSaveDataHandle::getScreenshot() {
    const Bitmap screen = Graphics::capture();
    Bitmap cover(1024, 700);
    // Rows are matched from the bottom edge: with a screen 1080 high, cover row 699 takes screen
    // row 1079 and row 0 takes row 380. A smaller screen leaves part of the cover unfilled.
    for (int up = 1; up <= std::min(cover.height, screen.height); ++up) {
        for (int x = 0; x < std::min(cover.width, screen.width); ++x)
            cover.at(x, cover.height - up) = screen.at(x, screen.height - up);
    }
    return cover;
}

template <class Answer>
Callback<void(Answer)> CloudSaveDataHandle::then(void (CloudSaveDataHandle::*step)(Answer)) {
    // The bound shared pointer keeps the handle alive, so the handle must already be owned by one;
    // otherwise shared_from_this() throws.
    return Callback<void(Answer)>::unowned(std::bind_front(step, shared_from_this()));
}

void CloudSaveDataHandle::start(Mode mode, std::optional<CloudSaveData> record) {
    _mode = mode;
    SetResult(std::move(record), false, false);
    platform().cloud().signIn(then(&CloudSaveDataHandle::onSignIn));
}

void CloudSaveDataHandle::onSignIn(Cloud::SignIn result) {
    // Cancelling the dialog does not sign out a player who was signed in before.
    if (result != Cloud::SignIn::Failed && platform().cloud().isSignedIn())
        platform().cloud().open(SavedGameName, then(&CloudSaveDataHandle::onOpened));
    else
        finish(false);
}

void CloudSaveDataHandle::onOpened(bool succeeded) {
    if (!succeeded) {
        finish(false);
    } else if (_mode == Mode::Load) {
        platform().cloud().read(SavedGameName, then(&CloudSaveDataHandle::onRead));
    } else {
        const std::string description = "Saved game at " + FwDateTimer::Now().format("yyyy/MM/dd HH:mm:ss");
        // SaveRequest() always hands over a record, so the optional is filled in this mode.
        platform().cloud().commit(SavedGameName, CloudSaveDataHandler::ConvertToByteArray(*_cloudSaveData), description,
                                  then(&CloudSaveDataHandle::finish));
    }
}

void CloudSaveDataHandle::onRead(std::optional<Bytes> content) {
    if (content)
        _cloudSaveData = CloudSaveDataHandler::ConvertFromByteArray(*content);
    // Empty content succeeds without a record; missing content and content that does not parse are
    // errors.
    finish(content && (content->empty() || _cloudSaveData));
}

}  // namespace tide
