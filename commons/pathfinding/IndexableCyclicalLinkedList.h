// A doubly linked list that can also be indexed around its ends (-1 is the
// last node); indexing walks from the first node. Everything else is the
// ordinary linked list's.
#pragma once

#include <iterator>
#include <list>

#include "commons/pathfinding/CyclicIndex.h"

namespace korvel::Commons::Utility::Poly {

template <class T>
class IndexableCyclicalLinkedList : public std::list<T> {
public:
    using Node = typename std::list<T>::iterator;

    int Count() const { return static_cast<int>(this->size()); }

    // The node at the cyclic index. Throws std::out_of_range when empty.
    Node operator[](long long index) {
        return std::next(this->begin(),
                         static_cast<std::ptrdiff_t>(CyclicIndex(index, this->size())));
    }

    void RemoveAt(long long index) { this->erase((*this)[index]); }

    // The first position holding an equal value; -1 when none.
    int IndexOf(const T& item) {
        int i = 0;
        for (const T& value : *this) {
            if (value == item) {
                return i;
            }
            ++i;
        }
        return -1;
    }
};

}  // namespace korvel::Commons::Utility::Poly
