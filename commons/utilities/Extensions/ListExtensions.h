// List helpers: an in-place shuffle, taking from the front or the back,
// and the concatenated text of all elements.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commons/utilities/Math/MathUtility.h"

namespace korvel::Commons::Extensions {

class ListExtensions {
public:
    // Fisher-Yates; a list of fewer than two elements draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n >= 2; --n) {
            const auto k = static_cast<std::size_t>(
                Utility::Math::MathUtility::NextRandom(static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
    // Removes and returns the first element; the default value when empty.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
    // Removes and returns the last element; the default value when empty.
    template <class T>
    static T Eject(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    template <class T>
    static std::string HashData(const std::vector<T>& list) {
        std::ostringstream text;
        for (const auto& element : list) {
            text << element;
        }
        return text.str();
    }
};

}  // namespace korvel::Commons::Extensions
