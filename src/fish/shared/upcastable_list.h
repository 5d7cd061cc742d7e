#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

/// A read-only list of T whose elements a derived list supplies by index. Reading, counting, walking and copying
/// work; this face of the list offers no way to add, insert, replace or find an element.
template <class T>
class BaseList {
public:
    /// Walks by index, reading the count at every step, so a list that changes meanwhile is never read past its end.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator(const BaseList* list, int index) : _list(list), _index(index) {}
        T* operator*() const { return _list->getBase(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const Iterator& other) const {
            return atEnd() == other.atEnd() && (atEnd() || _index == other._index);
        }

    private:
        bool atEnd() const { return !_list || _index >= _list->Count(); }

        const BaseList* _list;
        int _index;
    };

    virtual ~BaseList() = default;

    T* operator[](int index) const { return getBase(index); }
    virtual int Count() const = 0;
    bool IsReadOnly() const { return true; }
    virtual void Clear() = 0;
    virtual void RemoveAt(int index) = 0;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {nullptr, 0}; }
    /// Element i goes to `array[index + i]`.
    template <class Destination>
    void CopyTo(Destination& array, int index) const {
        for (int i = 0; i < Count(); ++i)
            array[index + i] = getBase(i);
    }

protected:
    /// Out of range stops the game, as for any list.
    virtual T* getBase(int index) const = 0;
};

/// A list of T that can also be handed out, without copying, as a list of a base of T.
template <class T, class TBase>
class UpcastableList final : public BaseList<TBase> {
public:
    UpcastableList() = default;
    explicit UpcastableList(size_t capacity) { list_.reserve(capacity); }
    explicit UpcastableList(std::vector<T> items) : list_(std::move(items)) {}

    // As a list of T.
    T& operator[](int index) { return list_[checked(index, Count() - 1)]; }
    const T& operator[](int index) const { return list_[checked(index, Count() - 1)]; }
    int Count() const override { return static_cast<int>(list_.size()); }
    bool IsReadOnly() const { return false; }
    void Add(T item) { list_.push_back(std::move(item)); }
    void Clear() override { list_.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    template <class Destination>
    void CopyTo(Destination& array, int index) const {
        for (int i = 0; i < Count(); ++i)
            array[index + i] = list_[i];
    }
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i)
            if (list_[i] == item)
                return i;
        return -1;
    }
    void Insert(int index, T item) { list_.insert(list_.begin() + checked(index, Count()), std::move(item)); }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) override { list_.erase(list_.begin() + checked(index, Count() - 1)); }
    auto begin() { return list_.begin(); }
    auto end() { return list_.end(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    /// The same elements, seen as their base.
    const BaseList<TBase>& asBase() const { return *this; }

protected:
    TBase* getBase(int index) const override { return const_cast<T*>(&list_[checked(index, Count() - 1)]); }

private:
    static int checked(int index, int last) {
        if (index < 0 || index > last)
            fatal("a list has no place " + std::to_string(index));
        return index;
    }

    std::vector<T> list_;
};

}  // namespace tide
