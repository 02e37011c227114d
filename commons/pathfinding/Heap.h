// A binary max-heap of a fixed capacity over items it does not own: the
// greatest item (CompareTo > 0 against the others) sits at slot 0, every item
// knows its slot, so membership is one look-up and a changed item is moved
// in O(log n) without a search. Nothing allocates after construction.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "commons/pathfinding/IHeapItem.h"

namespace korvel::Commons::Utility::Collections {

template <IHeapItem T>
class Heap {
public:
    explicit Heap(std::int32_t maxHeapSize)
        : items_(static_cast<std::size_t>(maxHeapSize > 0 ? maxHeapSize : 0), nullptr) {}

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(items_.size()); }

    // Throws std::length_error when the heap is full.
    void Add(T& item) {
        if (count_ >= Capacity()) {
            throw std::length_error("Heap is full");
        }
        item.Index = count_;
        items_[static_cast<std::size_t>(count_)] = &item;
        SortUp(item);
        ++count_;
    }

    // The greatest item, taken out. Throws std::out_of_range when empty.
    T& PopFirst() {
        if (count_ == 0) {
            throw std::out_of_range("Heap is empty");
        }
        T& first = *items_[0];
        --count_;
        items_[0] = items_[static_cast<std::size_t>(count_)];
        items_[static_cast<std::size_t>(count_)] = nullptr;
        if (count_ > 0) {
            items_[0]->Index = 0;
            SortDown(*items_[0]);
        }
        return first;
    }

    // True when this very item is in the heap (a stale slot from another
    // heap or an earlier search answers false).
    bool Contains(const T& item) const {
        return item.Index >= 0 && item.Index < count_ &&
               items_[static_cast<std::size_t>(item.Index)] == &item;
    }

    // Moves an item whose priority grew towards the top.
    void UpdateItem(T& item) { SortUp(item); }

private:
    void SortUp(T& item) {
        while (item.Index > 0) {
            T& parent = *items_[static_cast<std::size_t>((item.Index - 1) / 2)];
            if (item.CompareTo(parent) > 0) {
                Swap(item, parent);
            } else {
                break;
            }
        }
    }

    void SortDown(T& item) {
        while (true) {
            const std::int32_t left = item.Index * 2 + 1;
            const std::int32_t right = left + 1;
            if (left >= count_) {
                return;
            }
            std::int32_t swapIndex = left;
            if (right < count_ && items_[static_cast<std::size_t>(left)]->CompareTo(
                                      *items_[static_cast<std::size_t>(right)]) < 0) {
                swapIndex = right;
            }
            T& candidate = *items_[static_cast<std::size_t>(swapIndex)];
            if (item.CompareTo(candidate) < 0) {
                Swap(item, candidate);
            } else {
                return;
            }
        }
    }

    void Swap(T& a, T& b) {
        items_[static_cast<std::size_t>(a.Index)] = &b;
        items_[static_cast<std::size_t>(b.Index)] = &a;
        std::swap(a.Index, b.Index);
    }

    std::vector<T*> items_;
    std::int32_t count_ = 0;
};

}  // namespace korvel::Commons::Utility::Collections
