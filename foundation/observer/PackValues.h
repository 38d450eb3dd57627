#pragma once
#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace Tolvic::Observer {

// The values of one Pack, contiguous like a vector. State messages carry two or three values many
// times a frame, so the first few live inside the list and only a longer one goes to the heap.
class PackValues {
public:
    static constexpr std::size_t kInline = 4;

    using value_type = std::any;
    using iterator = std::any*;
    using const_iterator = const std::any*;

    PackValues() = default;
    PackValues(std::initializer_list<std::any> values) { insert(end(), values.begin(), values.end()); }
    explicit PackValues(std::vector<std::any> values) {
        if (values.size() > kInline) {
            _heap = std::move(values);
            _spilled = true;
        } else {
            for (std::any& v : values)
                _inline[_count++] = std::move(v);
        }
    }
    PackValues(const PackValues&) = default;
    PackValues& operator=(const PackValues&) = default;
    // The source is left empty, never with a count its storage no longer backs.
    PackValues(PackValues&& other) noexcept
        : _inline(std::move(other._inline)), _heap(std::move(other._heap)), _count(other._count),
          _spilled(other._spilled) {
        other.Reset();
    }
    PackValues& operator=(PackValues&& other) noexcept {
        if (this != &other) {
            _inline = std::move(other._inline);
            _heap = std::move(other._heap);
            _count = other._count;
            _spilled = other._spilled;
            other.Reset();
        }
        return *this;
    }

    std::size_t size() const { return _spilled ? _heap.size() : _count; }
    bool empty() const { return size() == 0; }
    std::any* data() { return _spilled ? _heap.data() : _inline.data(); }
    const std::any* data() const { return _spilled ? _heap.data() : _inline.data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    std::any& operator[](std::size_t i) { return data()[i]; }
    const std::any& operator[](std::size_t i) const { return data()[i]; }

    template <class... Args>
    std::any& emplace_back(Args&&... args) {
        if (!_spilled && _count < kInline) {
            std::any& slot = _inline[_count];
            slot = std::any(std::forward<Args>(args)...);
            ++_count;
            return slot;
        }
        Spill(_count + 1);
        return _heap.emplace_back(std::forward<Args>(args)...);
    }
    void push_back(const std::any& value) { emplace_back(value); }
    void push_back(std::any&& value) { emplace_back(std::move(value)); }

    // Inserts [first, last) before `pos`; the range must not come from this list.
    template <class It>
    iterator insert(const_iterator pos, It first, It last) {
        const auto index = static_cast<std::size_t>(pos - begin());
        const auto n = static_cast<std::size_t>(std::distance(first, last));
        if (!_spilled && _count + n <= kInline) {
            for (std::size_t i = _count; i > index; --i)
                _inline[i - 1 + n] = std::move(_inline[i - 1]);
            for (std::size_t i = 0; i < n; ++i, ++first)
                _inline[index + i] = *first;
            _count += n;
            return _inline.data() + index;
        }
        Spill(size() + n);
        return &*_heap.insert(_heap.begin() + static_cast<std::ptrdiff_t>(index), first, last);
    }

    void clear() {
        for (std::size_t i = 0; i < _count; ++i)
            _inline[i].reset();
        _count = 0;
        _heap.clear();
    }

private:
    // Moves the inline values to the heap, which from then on holds them all.
    void Spill(std::size_t wanted) {
        if (_spilled) return;
        _heap.reserve(std::max(wanted, 2 * kInline));
        for (std::size_t i = 0; i < _count; ++i) {
            _heap.push_back(std::move(_inline[i]));
            _inline[i].reset();
        }
        _count = 0;
        _spilled = true;
    }
    void Reset() {
        for (std::any& v : _inline)
            v.reset();
        _heap.clear();
        _count = 0;
        _spilled = false;
    }

    std::array<std::any, kInline> _inline;
    std::vector<std::any> _heap;
    std::size_t _count = 0;  // values in _inline while not spilled
    bool _spilled = false;
};

}  // namespace Tolvic::Observer
