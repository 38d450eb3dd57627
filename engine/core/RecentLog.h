#pragma once
// The last entries of a record that would otherwise grow for as long as the game runs (sounds
// started, haptic pulses, SDK calls): a ring of fixed capacity, read oldest first.
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentLog {
public:
    explicit RecentLog(std::size_t capacity) : _capacity(capacity ? capacity : 1) {}

    void push_back(T entry) {
        ++_total;
        if (_items.size() < _capacity) {
            _items.push_back(std::move(entry));
            return;
        }
        // Copied, not moved, into the slot: its text keeps the room it already has. A moved-in entry
        // would bring memory taken at that moment, and a ring refreshed all through a long fight leaves
        // its entries strewn over the fight's heap, each one holding back a page the fight freed.
        _items[_oldest] = static_cast<const T&>(entry);
        _oldest = (_oldest + 1) % _capacity;
    }
    // Fills the next entry in place: in a full ring that is the oldest one, whose text keeps its room,
    // so a record made this way allocates nothing once every slot has grown to its size.
    template <class Fill>
    void fill_next(Fill&& fill) {
        ++_total;
        if (_items.size() < _capacity) {
            fill(_items.emplace_back());
            return;
        }
        fill(_items[_oldest]);
        _oldest = (_oldest + 1) % _capacity;
    }
    void clear() {
        _items.clear();
        _oldest = 0;
    }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    std::size_t capacity() const { return _capacity; }
    // Entries ever recorded, those that fell out of the ring included (clear does not reset it).
    std::size_t total() const { return _total; }

    // 0 is the oldest entry kept.
    const T& operator[](std::size_t i) const {
        assert(i < _items.size());
        return _items[(_oldest + i) % _items.size()];
    }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[_items.size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RecentLog* log, std::size_t i) : _log(log), _i(i) {}
        reference operator*() const { return (*_log)[_i]; }
        pointer operator->() const { return &(*_log)[_i]; }
        const_iterator& operator++() {
            ++_i;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++_i;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._i == b._i; }

    private:
        const RecentLog* _log = nullptr;
        std::size_t _i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _items.size()}; }

private:
    std::vector<T> _items;
    std::size_t _capacity;
    std::size_t _oldest = 0;  // where the oldest entry is, once the ring is full
    std::size_t _total = 0;
};

}  // namespace engine
