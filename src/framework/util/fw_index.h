#pragma once

#include "engine/core/callback.h"

namespace tide {

/// The cursor of a list, a row of tabs or a strip of pages: it wraps around or stops at the ends.
class FwIndex {
public:
    /// Hears the old and the new index.
    using OnIndexChanged = Callback<void(int, int)>;

    explicit FwIndex(bool isLoopEnable = false, OnIndexChanged onIndexChanged = {})
        : FwIndex(0, isLoopEnable, std::move(onIndexChanged)) {}
    FwIndex(int indexCount, bool isLoopEnable, OnIndexChanged onIndexChanged = {})
        : _indexCount(indexCount), _isLoopEnable(isLoopEnable), _onIndexChanged(std::move(onIndexChanged)) {}

    /// Pulls the index back to the last item when it lies beyond it.
    void setIndexCount(int indexCount);

    // Moving.
    /// False, and no callback, with fewer than two items or when it runs into an end.
    bool next(int count = 1);
    /// False, and no move, for an index that is out of range.
    bool jumpTo(int targetIndex);
    /// Moves to the nearest index in range.
    void setIndex(int index) { moveTo(clamped(index)); }
    void min() { moveTo(0); }
    void max() { moveTo(_indexCount - 1); }

    // Reading.
    int getIndex() const { return _index; }
    int getPrevIndex() const { return _prevIndex; }
    int getIndexCount() const { return _indexCount; }
    bool isMin() const { return _index < 1; }
    bool isMax() const { return _index >= _indexCount - 1; }
    float getRatio() const;
    bool checkNext(int count) const;
    /// Maps any index into range, by this cursor's rule, without moving.
    int calcIndex(int index) const;

private:
    bool contains(int index) const { return index >= 0 && index < _indexCount; }
    int clamped(int index) const;
    void moveTo(int index);
    void notify() const;

    int _index = 0;
    int _prevIndex = 0;
    int _indexCount;
    bool _isLoopEnable;
    OnIndexChanged _onIndexChanged;
};

/// A wrapping cursor over cells laid out in rows; it steps over the gaps of a last row that is not full.
class FwIndex2 {
public:
    FwIndex2(int total, int colCount);

    void nextRow(int addVal) { step(_row, addVal); }
    void nextCol(int addVal) { step(_col, addVal); }
    void forceSet(int row, int col);
    void reset();

    int getIndex() const { return _col.getIndex() + _col.getIndexCount() * _row.getIndex(); }
    int getPrevIndex() const { return _prevIndex; }
    int getTotal() const { return _total; }
    const FwIndex& getRow() const { return _row; }
    const FwIndex& getCol() const { return _col; }

private:
    void step(FwIndex& axis, int addVal);

    int _total;
    int _prevIndex = 0;
    FwIndex _row;
    FwIndex _col;
};

}  // namespace tide
