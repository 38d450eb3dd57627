#pragma once
// The components a system drives, packed in one array. Each item keeps its own place in it (a
// DenseSlot the item's class holds and hands out through `DenseSlotOf(T&, Tag)`), so adding, finding
// and removing cost the same for ten items or ten thousand: removal moves the last item into the hole.
// A list that must keep its order (enable order decides something) shifts the later items instead.
//
// While ForEach runs, a removed item leaves a hole that the walk skips and that is closed when the
// outermost walk ends; items added meanwhile wait for the next walk.
#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class Tag>
class DenseList;

class DenseSlot {
public:
    bool listed() const { return _index >= 0; }

private:
    template <class T, class Tag>
    friend class DenseList;
    int _index = -1;
};

struct DefaultDenseTag {};

template <class T, class Tag = DefaultDenseTag>
class DenseList {
public:
    explicit DenseList(bool keepOrder = false) : _keepOrder(keepOrder) {}

    // False when the item is in the list already.
    bool Add(T& item) {
        DenseSlot& slot = DenseSlotOf(item, Tag{});
        if (slot._index >= 0) return false;
        slot._index = static_cast<int>(_items.size());
        _items.push_back(&item);
        ++_count;
        return true;
    }
    // False when the item is not in the list.
    bool Remove(T& item) {
        DenseSlot& slot = DenseSlotOf(item, Tag{});
        const int i = slot._index;
        if (i < 0) return false;
        assert(static_cast<std::size_t>(i) < _items.size() && _items[static_cast<std::size_t>(i)] == &item);
        slot._index = -1;
        --_count;
        if (_walking > 0) {
            _items[static_cast<std::size_t>(i)] = nullptr;
            _holes = true;
        } else if (_keepOrder) {
            _items.erase(_items.begin() + i);
            Renumber(static_cast<std::size_t>(i));
        } else {
            T* last = _items.back();
            _items.pop_back();
            if (last != &item) {
                _items[static_cast<std::size_t>(i)] = last;
                DenseSlotOf(*last, Tag{})._index = i;
            }
        }
        return true;
    }
    bool Contains(const T& item) const {
        return DenseSlotOf(const_cast<T&>(item), Tag{})._index >= 0;
    }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // The packed items, for walks that call no code which could change the list (no holes then).
    const std::vector<T*>& items() const {
        assert(_walking == 0 && "the items of a list being walked have holes");
        return _items;
    }

    // Visits the items listed when the walk began that are still listed when their turn comes.
    template <class F>
    void ForEach(F&& f) {
        const std::size_t n = _items.size();
        ++_walking;
        for (std::size_t i = 0; i < n; ++i)
            if (T* item = _items[i]) f(*item);
        if (--_walking == 0 && _holes) Compact();
    }
    // The same, for walks that call no code which could change the list.
    template <class F>
    void ForEach(F&& f) const {
        for (T* item : _items)
            if (item) f(*item);
    }

private:
    void Renumber(std::size_t from) {
        for (std::size_t i = from; i < _items.size(); ++i)
            DenseSlotOf(*_items[i], Tag{})._index = static_cast<int>(i);
    }
    void Compact() {
        std::size_t out = 0;
        for (T* item : _items)
            if (item) _items[out++] = item;
        _items.resize(out);
        Renumber(0);
        _holes = false;
    }

    std::vector<T*> _items;
    std::size_t _count = 0;
    int _walking = 0;
    bool _holes = false;
    bool _keepOrder;
};

}  // namespace engine
