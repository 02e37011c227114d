// A growable list indexed around its ends, as outline code needs to walk to
// the previous and next vertex across the seam: -1 is the last item, Count()
// the first. Everything else is the ordinary list's.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "commons/pathfinding/CyclicIndex.h"

namespace korvel::Commons::Utility::Poly {

template <class T>
class CyclicList : public std::vector<T> {
public:
    CyclicList() = default;
    CyclicList(std::initializer_list<T> items) : std::vector<T>(items) {}
    template <class Range>
    explicit CyclicList(const Range& items) : std::vector<T>(items.begin(), items.end()) {}

    int Count() const { return static_cast<int>(this->size()); }

    // Throws std::out_of_range on an empty list.
    T& operator[](long long index) { return std::vector<T>::at(CyclicIndex(index, this->size())); }
    const T& operator[](long long index) const {
        return std::vector<T>::at(CyclicIndex(index, this->size()));
    }

    // Removes the first item equal to the one at the cyclic index.
    void RemoveAt(long long index) {
        const T item = (*this)[index];
        this->erase(std::find(this->begin(), this->end(), item));
    }
};

}  // namespace korvel::Commons::Utility::Poly
