/*
 * Moves a cursor through a range of items, and pairs two such cursors to walk a grid. Moves record
 * the index they left, and a listener hears old and new only after both are stored. The grid steps
 * one axis at a time and keeps going until it stands on a real cell.
 */
#include "framework/util/fw_index.h"

#include <algorithm>

namespace tide {

void FwIndex::setIndexCount(int indexCount) {
    _indexCount = indexCount;
    if (_index >= indexCount)
        max();
}

bool FwIndex::next(int count) {
    if (_indexCount < 2)
        return false;
    const bool canMove = checkNext(count);
    _prevIndex = _index;
    // A move past the end still lands there: with 5 items and no loop, next(4) from 3 goes to 4
    // but answers false.
    _index = calcIndex(_index + count);
    if (canMove)
        notify();
    return canMove;
}

bool FwIndex::jumpTo(int targetIndex) {
    if (!contains(targetIndex))
        return false;
    moveTo(targetIndex);
    return true;
}

float FwIndex::getRatio() const {
    return _indexCount <= 1 ? 1 : static_cast<float>(_index) / static_cast<float>(_indexCount - 1);
}

bool FwIndex::checkNext(int count) const {
    return _indexCount > 0 && (_isLoopEnable || contains(_index + count));
}

int FwIndex::calcIndex(int index) const {
    if (_isLoopEnable && _indexCount > 0)
        return (index % _indexCount + _indexCount) % _indexCount;
    return clamped(index);
}

int FwIndex::clamped(int index) const {
    return std::max(0, std::min(index, _indexCount - 1));
}

void FwIndex::moveTo(int index) {
    _prevIndex = _index;
    _index = index;
    if (_index != _prevIndex)
        notify();
}

void FwIndex::notify() const {
    _onIndexChanged(_prevIndex, _index);
}

FwIndex2::FwIndex2(int total, int colCount)
    : _total(total), _row(colCount > 0 ? (total + colCount - 1) / colCount : 0, true), _col(colCount, true) {}

void FwIndex2::forceSet(int row, int col) {
    _prevIndex = getIndex();
    _row.setIndex(row);
    _col.setIndex(col);
}

void FwIndex2::reset() {
    _row.min();
    _col.min();
    _prevIndex = 0;
}

void FwIndex2::step(FwIndex& axis, int addVal) {
    if (addVal == 0)
        return;
    _prevIndex = getIndex();
    const int start = axis.getIndex();
    axis.next(addVal);
    // With 10 cells in 4 columns, a step right from 9 passes the gaps 10 and 11 and wraps to 8.
    // The count of tries ends the loop when no cell fits.
    for (int tries = axis.getIndexCount(); tries > 0 && getIndex() >= _total; --tries)
        axis.next(addVal > 0 ? 1 : -1);

    // The gaps that were stepped over are not where the cursor came from.
    const int reached = axis.getIndex();
    axis.setIndex(start);
    axis.setIndex(reached);
}

}  // namespace tide
