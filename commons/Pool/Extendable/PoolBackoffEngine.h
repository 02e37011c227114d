// Shrinks an over-full pool over time: each refresh asks a predicate how
// many sleeping elements to destroy now, given the time since the pool was
// last used and since the last destruction.
#pragma once

#include <cstdint>
#include <functional>

namespace korvel::Commons::Pool::Extendable {

using BackOffPredicateType =
    std::function<bool(float elapsedTime, float deltaTime, std::uint32_t& count)>;

class PoolBackoffEngine {
public:
    PoolBackoffEngine(BackOffPredicateType backOffPredicate,
                      std::function<void()> onShouldDestroyOne)
        : backOffPredicate_(std::move(backOffPredicate)),
          onShouldDestroyOne_(std::move(onShouldDestroyOne)) {}

    void Refresh(float deltaTime) {
        std::uint32_t count = 0;
        if (backOffPredicate_ && backOffPredicate_(elapsed_, elapsed_ - lastDestroyTime_, count)) {
            for (std::uint32_t i = 0; i < count; ++i) {
                lastDestroyTime_ = elapsed_;
                if (onShouldDestroyOne_) {
                    onShouldDestroyOne_();
                }
            }
        }
        elapsed_ += deltaTime;
    }
    void Reset() {
        elapsed_ = 0.0f;
        lastDestroyTime_ = 0.0f;
    }

private:
    BackOffPredicateType backOffPredicate_;
    std::function<void()> onShouldDestroyOne_;
    float elapsed_ = 0.0f;
    float lastDestroyTime_ = 0.0f;
};

}  // namespace korvel::Commons::Pool::Extendable
