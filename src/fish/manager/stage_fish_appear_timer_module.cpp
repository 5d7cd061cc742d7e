/*
 * Plays a stage's timetable: lines of fish that appear at a start time and end after a duration.
 * setup has to run first; it collects the lines of a pattern, draws which of them stay away and
 * when each starts, and resets the clock. setElapsedTime then moves the clock and, through
 * setElapsedTimeInt, starts and ends lines and calls _onAppear and _onDisappear.
 * _currentAppearParameterIndex is the next line to handle, and _appearingParameterIndexHashSet
 * holds the running ones. A line that isProcessable refuses stops the clock in front of it.
 */
#include "fish/manager/stage_fish_appear_timer_module.h"

#include <cmath>

#include "fish/manager/fish_random.h"

namespace tide {

void StageFishAppearTimerModuleBase::setElapsedTime(float seconds) {
    _elapsedTime = seconds;
    const auto whole = static_cast<int32_t>(std::floor(seconds));
    // A clock set back has to check the lines from the first one again. This loop only looks for a
    // line that blocks; setElapsedTimeInt starts them.
    int index = whole < _elapsedTimeInt ? 0 : _currentAppearParameterIndex;
    for (; index < rowCount() && whole >= _randomizedAppearTimeArray[index]; ++index) {
        if (!isProcessable(index)) {
            // Held in front of the line until it may be processed.
            const int32_t start = _randomizedAppearTimeArray[index];
            // For a refused line at 30 and a clock of 31.5, the time becomes 30 and the whole
            // second 29. The line hasn't started, yet the next call at 30 or later meets it again.
            _elapsedTime = static_cast<float>(start);
            setElapsedTimeInt(start - 1);
            return;
        }
    }
    setElapsedTimeInt(whole);
}

void StageFishAppearTimerModuleBase::setElapsedTimeInt(int32_t seconds) {
    const int previous = _currentAppearParameterIndex;
    const bool wentBack = seconds < _elapsedTimeInt;
    if (wentBack)
        _currentAppearParameterIndex = 0;
    _elapsedTimeInt = seconds;

    for (int index : _appearingParameterIndexHashSet)
        if (_randomizedAppearTimeArray[index] + row(index).getDuration() <= seconds)
            _disappearParameterIndexHashSet.insert(index);

    while (_currentAppearParameterIndex < rowCount()) {
        const int index = _currentAppearParameterIndex;
        const int32_t start = _randomizedAppearTimeArray[index];
        // Lines are handled in table order, so one that is not due yet also holds back those
        // behind it.
        if (seconds < start || !isProcessable(index))
            break;
        // A line that a jump has passed entirely, or that may not appear, is stepped over without
        // a call.
        if (seconds < start + row(index).getDuration() && isAppearable(index)) {
            if (_onAppear)
                _onAppear(index);
            _appearingParameterIndexHashSet.insert(index);
        }
        ++_currentAppearParameterIndex;
    }

    // After a step back, running lines from the new position up to the old one lie in the future
    // again and are ended.
    if (wentBack)
        for (int index = _currentAppearParameterIndex; index < previous; ++index)
            if (_appearingParameterIndexHashSet.contains(index))
                _disappearParameterIndexHashSet.insert(index);

    // Moved to a local set so that a callback which sets the clock again can't change the set
    // being walked. The clear gives the moved-from member a known state.
    const std::set<int> ending = std::move(_disappearParameterIndexHashSet);
    _disappearParameterIndexHashSet.clear();
    for (int index : ending) {
        if (_onDisappear)
            _onDisappear(index);
        _appearingParameterIndexHashSet.erase(index);
    }
}

void StageFishAppearTimerModuleBase::setElapsedTimeOfAppearParameterIndex(int index) {
    const bool isRow = index >= 0 && index < rowCount();
    // An index outside the table rewinds to 0. An earlier refused line can still stop the clock
    // before the wanted one.
    setElapsedTime(isRow ? static_cast<float>(_randomizedAppearTimeArray[index]) : 0.f);
}

void StageFishAppearTimerModuleBase::reset() {
    _elapsedTime = 0;
    _elapsedTimeInt = 0;
    _currentAppearParameterIndex = 0;
    // Running lines are forgotten without a call to _onDisappear; the drawn start times stay.
    _appearingParameterIndexHashSet.clear();
    _disappearParameterIndexHashSet.clear();
}

int32_t StageFishAppearTimerModuleBase::getRandomizedAppearTime(int index) const {
    return index >= 0 && index < rowCount() ? _randomizedAppearTimeArray[index] : -1;
}

void ArcadeStageFishAppearTimerModule::setup(StagePatternId patternId) {
    _appearParameterArray.clear();
    for (const auto& record : DataTableArcadeStageFishTime::getAllRecord())
        if (record.stage_pattern_id == patternId)
            _appearParameterArray.emplace_back(record);

    _notAppearIndexHashSet.clear();
    for (int index = 0; index < rowCount(); ++index) {
        const auto kind = _appearParameterArray[index].getFishStageShadowId();
        if (kind != FishStageShadowId::KEY && kind != FishStageShadowId::GREAT)
            continue;
        // Only KEY and GREAT lines draw here, once each and before any start time is drawn. At 100
        // percent a line is never left out, at 0 always.
        if (FishRandom::random(100) >= _appearParameterArray[index].getPercent())
            _notAppearIndexHashSet.insert(index);
    }

    _randomizedAppearTimeArray.assign(_appearParameterArray.size(), 0);
    for (int index = 0; index < rowCount(); ++index) {
        const auto& line = _appearParameterArray[index];
        int32_t start = line.getTime();
        // The + 1 makes the random time inclusive: time 30 with random time 5 starts at 30 .. 35.
        // A random time of 0 uses no draw.
        if (line.getRandomTime() > 0)
            start += FishRandom::random(line.getRandomTime() + 1);
        _randomizedAppearTimeArray[index] = start;
    }

    // Reads the start times, so it has to follow the loop above. With EXTENSION at 180 and END at
    // 240, the limit is 180 and the extension 60.
    _limitTime = getRandomizedAppearTime(findStartStageFishAppearParameterIndexRev(FishStageShadowId::EXTENSION));
    _extensionTime =
        getRandomizedAppearTime(findStartStageFishAppearParameterIndexRev(FishStageShadowId::END)) - _limitTime;
    reset();
}

int ArcadeStageFishAppearTimerModule::findStartStageFishAppearParameterIndex(FishStageShadowId kind,
                                                                             bool extended) const {
    for (int index = 0; index < rowCount(); ++index) {
        const auto rowKind = _appearParameterArray[index].getFishStageShadowId();
        // When extended, the kind is ignored and the first EXTENSION line is the answer.
        if (extended) {
            if (rowKind == FishStageShadowId::EXTENSION)
                return index;
        } else if (rowKind == kind && !isNotAppearableIndex(index)) {
            return index;
        }
    }
    return -1;
}

int ArcadeStageFishAppearTimerModule::findStartStageFishAppearParameterIndexRev(FishStageShadowId kind) const {
    for (int index = rowCount() - 1; index >= 0; --index)
        if (_appearParameterArray[index].getFishStageShadowId() == kind && !isNotAppearableIndex(index))
            return index;
    return -1;
}

bool ArcadeStageFishAppearTimerModule::isProcessable(int index) const {
    // END is always refused, so the clock can't run past it; MONS holds the clock until
    // _monsterFishTimeFlag is set.
    const auto kind = _appearParameterArray[index].getFishStageShadowId();
    if (kind == FishStageShadowId::END)
        return false;
    if (kind == FishStageShadowId::MONS && !_monsterFishTimeFlag)
        return false;
    return true;
}

std::vector<const IStageFishAppearParameter*> ArcadeStageFishAppearTimerModule::getAppearParameterArray() const {
    std::vector<const IStageFishAppearParameter*> rows;
    for (const auto& line : _appearParameterArray)
        rows.push_back(&line);
    return rows;
}

}  // namespace tide
