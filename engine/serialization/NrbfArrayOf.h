// A record field kept as a .NET array (T[]) rather than a List<T>: the same
// vector in C++, a different class in the save stream.
#pragma once

#include <vector>

namespace engine {

template <class T>
struct NrbfArrayOf : std::vector<T> {
    using std::vector<T>::vector;
};

}  // namespace engine
