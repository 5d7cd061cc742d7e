#pragma once

#include "engine/core/date_time.h"

namespace tide {

class Fields;

/// A stored moment of local time.
class TimePack {
public:
    /// Now, or else "never": the first tick of the year 1.
    explicit TimePack(bool nowTime = false);

    DateTime getDateTime() const { return DateTime(_ticks); }
    int64_t getTicks() const { return _ticks; }
    void setTicks(int64_t ticks) { _ticks = ticks; }
    /// Only a file that lacks the record leaves it at zero.
    bool isMissing() const { return _ticks == 0; }

    void updateData();
    /// Whether more than `seconds` have passed since; false for a negative number.
    bool compareCurrentTimeOver(float seconds) const;

    void describe(Fields& fields);

private:
    int64_t _ticks = 1;
};

}  // namespace tide
