/*
 * Shows the seconds left in a stage as full-width digits within a localized text. onInStart takes
 * the shared timer record and draws it at once; onStateStay then compares the record with the
 * second last drawn and sets the text only on a change. updateTime is a separate path that works
 * from a moment on the clock instead of the record. Both paths format through remainTimeDigits.
 */
#include "arcade/hud/stage/remain_time_ui.h"

#include <fmt/format.h>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/util/fw_date_timer.h"

namespace tide {

TIDE_TYPE(RemainTimeUI);

namespace {

constexpr char32_t IdeographicSpace = U'\u3000';
// Distance from an ASCII digit to its full-width form: '5' is 0x35, and 0x35 + 0xFEE0 = 0xFF15.
constexpr char32_t FullWidthOffset = 0xFEE0;

// Handles code points up to 0xFFFF, as there is no four-byte branch. 0xFF15 takes the last branch
// and becomes the bytes EF BC 95.
void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string ConvertToFullWidth(std::string_view halfWidthStr) {
    std::string wide;
    for (const char c : halfWidthStr) {
        if (c == ' ')
            appendUtf8(wide, IdeographicSpace);
        else if (c >= '0' && c <= '9')
            appendUtf8(wide, static_cast<char32_t>(c) + FullWidthOffset);
    }
    return wide;
}

int secondsUntil(int64_t nowTicks, int64_t momentTicks) {
    const TimeSpan left{momentTicks - nowTicks};
    if (left.ticks <= 0)
        return 0;
    // 1 h 2 min 3 s gives 3600 + 120 + 3 = 3723; a remaining fraction of a second is dropped.
    return left.hours() * 3600 + left.minutes() * 60 + left.seconds();
}

std::string remainTimeDigits(int seconds) {
    // 45 is padded to " 45" and becomes one ideographic space and two wide digits, which keeps the
    // width steady. A number of four digits is not cut; it widens the text.
    return ConvertToFullWidth(fmt::format("{:>3}", seconds));
}

void RemainTimeUI::describe(Fields& fields) {
    FwInOutUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

void RemainTimeUI::onInStart(const InParam& inParam) {
    // Already in for this mode: the display goes on as it is, unless the stage has a new record of its time.
    const bool isSameRecord = !inParam._stageTimerParam || inParam._stageTimerParam == _stageTimerParam;
    // A request without a record counts as the same record, so it cannot clear the one in use.
    // Once the out clip has been played, the same request starts the pill anew.
    if (getCurrentAnimIndex() == static_cast<int>(AnimId::In) && inParam._type == _type && isSameRecord)
        return;
    _type = inParam._type;
    _binaryStartTime = inParam._BinaryStartTime;
    _stageTimerParam = inParam._stageTimerParam;
    // A record that stands at 0 would equal this reset value, so the first draw below is forced;
    // without that the old text would stay.
    _prevTimeSecond = 0;
    playAnimation(AnimId::In);
    if (_type == Mode::StageTime)
        updateTimeByParam(true);
}

void RemainTimeUI::onOutStart(const OutParam& /*outParam*/) {
    // A repeated request must not start the out clip over.
    if (getCurrentAnimIndex() != static_cast<int>(AnimId::Out))
        playAnimation(AnimId::Out);
}

void RemainTimeUI::onStateStay() {
    if (_type == Mode::StageTime)
        updateTimeByParam(false);
}

void RemainTimeUI::updateTimeByParam(bool isForce) {
    if (!_stageTimerParam)
        return;
    const int seconds = _stageTimerParam->timeSecond;
    if (!isForce && seconds == _prevTimeSecond)
        return;
    setText(TextType::Content, localText(TextGameMobile::Mobile_RemainCount_Remain, remainTimeDigits(seconds)));
    _prevTimeSecond = seconds;
}

// Leaves _prevTimeSecond alone, so updateTimeByParam goes on comparing with the value it drew
// itself.
void RemainTimeUI::updateTime() {
    if (_type != Mode::StageTime) {
        setText(TextType::Content, "");
        return;
    }
    const int seconds = secondsUntil(FwDateTimer::Now().ticks(), _binaryStartTime);
    setText(TextType::Content, localText(TextGameMobile::Mobile_RemainCount_Remain, remainTimeDigits(seconds)));
}

void RemainTimeUI::setText(TextType type, std::string_view text) {
    if (const auto& textUI = _textUIs[static_cast<size_t>(type)])
        textUI->setText(text);
}

const std::string& RemainTimeUI::getText() const {
    // Slot 0 is TextType::Content. Unlike setText, this needs the slot to be filled.
    return _textUIs[0]->getText();
}

}  // namespace tide
