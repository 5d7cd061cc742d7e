#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan fromSeconds(double count) { return {static_cast<int64_t>(count * TicksPerSecond)}; }
    static constexpr TimeSpan fromMinutes(double count) { return fromSeconds(count * 60); }
    static constexpr TimeSpan fromHours(double count) { return fromMinutes(count * 60); }
    static constexpr TimeSpan fromDays(double count) { return fromHours(count * 24); }

    double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    // The places of "days.hours:minutes:seconds", each with the span's sign.
    int days() const { return static_cast<int>(ticks / TicksPerDay); }
    int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the local wall clock, in ticks of 100 ns since the year 1. It is always within the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// From "2027-01-01T12:00:00".
    static std::optional<DateTime> parse(std::string_view text);

    int64_t ticks() const { return _ticks; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// Sunday is 0.
    int dayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan timeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace tide
