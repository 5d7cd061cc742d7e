#pragma once

#include <utility>

namespace tide {

/// A list that a frame fills and empties again, lent out from one use to the next so that its room is kept: a steady
/// frame then allocates nothing for it. Lent out whole, so that a use within a use takes a list of its own. Kept in a
/// `global<Reused<...>>()`, one for each kind of list.
template <class List>
class Reused {
public:
    /// The list, empty, for as long as the lease lives; given back with its room when the lease ends.
    class Lease {
    public:
        explicit Lease(Reused& owner) : _owner(owner), _list(std::move(owner._list)) { _list.clear(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            _list.clear();
            _owner._list = std::move(_list);
        }

        List& operator*() { return _list; }
        List* operator->() { return &_list; }

    private:
        Reused& _owner;
        List _list;
    };

    Lease lend() { return Lease(*this); }

private:
    List _list;
};

}  // namespace tide
