// The errors of pool misuse, with their fixed texts.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons::Pool::Extendable {

// Gives pool failures separate types under std::runtime_error, so a caller can catch one kind or
// handle them together.
class PoolNotReadyException : public std::runtime_error {
public:
    PoolNotReadyException()
        : std::runtime_error(
              "Pool hasn't been properly setup. Max capacity should be greater or equal to max "
              "element count and max element count should be bigger than 0 ") {}
};

// PoolBase::Next throws this before creating anything, when no element sleeps and Total() equals
// maxCapacity, so the pool's lists stay as they were.
class PoolOvercapacityException : public std::runtime_error {
public:
    PoolOvercapacityException()
        : std::runtime_error(
              "Cannot provide more objects than maxCapacity. Consider increasing pool max "
              "capacity.") {}
};

class PoolMismatchException : public std::runtime_error {
public:
    explicit PoolMismatchException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace korvel::Commons::Pool::Extendable
