// What an item of Heap must offer: the slot it sits in, kept by the heap,
// and an ordering in which the greater item is the one to pop first.
#pragma once

#include <concepts>
#include <cstdint>

namespace korvel::Commons::Utility::Collections {

template <class T>
concept IHeapItem = requires(T& item, const T& other) {
    { item.Index } -> std::convertible_to<std::int32_t>;
    { item.CompareTo(other) } -> std::convertible_to<int>;
};

}  // namespace korvel::Commons::Utility::Collections
