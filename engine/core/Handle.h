// A weak reference to a game object or component. It turns empty when the
// object is destroyed (at the end of the frame Destroy was called in), so
// routines, tweens and systems can hold one and check it instead of keeping
// a raw pointer that may dangle.
//
//   engine::Handle<Piece> piece(&component);
//   if (Piece* p = piece.Get()) { ... }   // null once destroyed
//   piece->Move();                         // throws MissingReferenceError if gone
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code dereferences a handle whose object is gone.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: implicit, as "no object"
    Handle(T* object) {        // NOLINT: implicit, handles replace pointers
        if (object != nullptr) {
            anchor_ = object->anchor();
            object_ = object;
        }
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    // The object, or null when there is none or it has been destroyed.
    T* Get() const { return anchor_ && anchor_->alive ? object_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }
    void Reset() {
        anchor_.reset();
        object_ = nullptr;
    }

    // The same object seen as U (empty when it is not a U).
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Require() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingReferenceError(
                "[Handle] The object this handle refers to has been destroyed");
        }
        return *object;
    }

    std::shared_ptr<detail::ObjectAnchor> anchor_;
    T* object_ = nullptr;
};

}  // namespace engine
