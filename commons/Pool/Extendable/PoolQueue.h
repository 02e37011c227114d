// The sleeping elements of a pool, oldest first, in one ring buffer sized
// once so that taking and giving back never allocates.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace korvel::Commons::Pool::Extendable {

template <class T>
class PoolQueue {
public:
    explicit PoolQueue(std::uint32_t size) : nodes_(size) {}

    void Enqueue(T value) {
        if (IsFull()) {
            throw std::logic_error("Pool queue is full. Cannot enqueue any more objects.");
        }
        nodes_[emptySpot_] = std::move(value);
        emptySpot_ = (emptySpot_ + 1) % nodes_.size();
        isEmpty_ = false;
        isFull_ = emptySpot_ == current_;
    }
    T Dequeue() {
        if (isEmpty_) {
            throw std::logic_error("Trying to dequeue an empty pool queue.");
        }
        T value = std::move(nodes_[current_]);
        nodes_[current_] = T{};
        current_ = (current_ + 1) % nodes_.size();
        isFull_ = false;
        isEmpty_ = current_ == emptySpot_;
        return value;
    }
    bool IsEmpty() const { return isEmpty_; }
    // A queue of no slots can hold nothing.
    bool IsFull() const { return isFull_ || nodes_.empty(); }
    int Count() const {
        if (isFull_) {
            return static_cast<int>(nodes_.size());
        }
        int count = static_cast<int>(emptySpot_) - static_cast<int>(current_);
        return count < 0 ? count + static_cast<int>(nodes_.size()) : count;
    }

private:
    std::vector<T> nodes_;
    std::size_t current_ = 0;
    std::size_t emptySpot_ = 0;
    bool isEmpty_ = true;
    bool isFull_ = false;
};

}  // namespace korvel::Commons::Pool::Extendable
