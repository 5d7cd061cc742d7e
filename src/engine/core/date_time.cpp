/*
 * Converts between a count of 100 ns ticks and calendar dates, using the chrono calendar for the
 * day and plain division for the time within it. Both constructors end in the same clamp, so a
 * stored count stays within years 1 to 9999. Parsing builds a date and then formats it again to
 * check the input.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/strings.h"

namespace tide {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t LastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

chrono::year_month_day calendarDay(int64_t ticks) {
    // Division rounds down to the day's midnight because the clamped ticks are not negative.
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

}  // namespace

DateTime::DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, LastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Year and month are clamped, but a day past the month's end runs on into the next: 30
    // February 2027 becomes 2 March.
    const chrono::sys_days midnight = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / day;
    *this = DateTime((midnight - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                     minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        return std::nullopt;
    const DateTime parsed(year, month, day, hour, minute, second);
    // Writing the date back must reproduce the text exactly. This rejects what sscanf lets
    // through, such as trailing characters, missing zeros or a 30 February that has moved to
    // March.
    return parsed.format("yyyy-MM-ddTHH:mm:ss") == text ? std::optional(parsed) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(_ticks).day()));
}

std::string DateTime::format(std::string_view pattern) const {
    const std::pair<std::string_view, int> places[] = {{"yyyy", year()}, {"MM", month()},  {"dd", day()},
                                                       {"HH", hour()},   {"mm", minute()}, {"ss", second()}};
    std::string text(pattern);
    // Values are padded to the length of their mark, so year 5 becomes 0005. The inserted digits
    // cannot match a later mark.
    for (const auto& [mark, value] : places)
        text = replaceAll(text, mark, fmt::format("{:0{}}", value, mark.size()));
    return text;
}

}  // namespace tide
