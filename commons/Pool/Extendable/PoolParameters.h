// The sizes of an extendable pool: how many elements to pre-create, how
// many may sleep before it shrinks, and how many may live at once.
#pragma once

#include <cstdint>

namespace korvel::Commons::Pool::Extendable {

struct PoolParameters {
    std::uint32_t min = 0;          // created by BufferElements
    std::uint32_t max = 0;          // sleeping elements above this count as too many
    std::uint32_t maxCapacity = 0;  // hard limit of live elements
    bool willWakeUpNextElement = false;

    // maxCapacity >= max >= min and max > 0.
    bool IsValid() const { return maxCapacity >= max && max >= min && max > 0; }

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
        v("maxCapacity", maxCapacity);
        v("willWakeUpNextElement", willWakeUpNextElement);
    }
};

}  // namespace korvel::Commons::Pool::Extendable
