// The extendable pool: pre-creates elements, hands out the oldest sleeping
// one first, grows on demand up to a hard capacity, takes elements back and
// can shrink back to its maximum of sleeping elements. Element is a handle
// to an IPoolable (a shared pointer for plain objects), which the pool
// keeps alive while it owns the element.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "commons/Pool/Extendable/PoolBackoffEngine.h"
#include "commons/Pool/Extendable/PoolExceptions.h"
#include "commons/Pool/Extendable/PoolParameters.h"
#include "commons/Pool/Extendable/PoolQueue.h"

namespace korvel::Commons::Pool::Extendable {

template <class Element>
class PoolBase {
public:
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    // Always answers: destroy one now.
    static bool DefaultBackOffProfile(float, float, std::uint32_t& count) {
        count = 1;
        return true;
    }

    std::uint32_t Total() const { return static_cast<std::uint32_t>(poolObjects_.size()); }
    std::uint32_t Available() const { return static_cast<std::uint32_t>(queue_.Count()); }
    std::uint32_t InUse() const { return Total() - Available(); }
    bool IsOverMax() const { return isOverMax_; }

    // Creates min more sleeping elements; a pool with unusable sizes throws
    // PoolNotReadyException.
    virtual void BufferElements() {
        if (!hasBeenSetup_) {
            throw PoolNotReadyException();
        }
        for (std::uint32_t i = 0; i < parameters_.min; ++i) {
            Element element = CreateNew();
            element->SleepElement();
        }
    }

    // Gives back everything in use, then destroys every element.
    virtual void ClearElements() {
        for (std::size_t i = activeObjects_.size(); i-- > 0;) {
            Recycle(activeObjects_[i]);
        }
        activeObjects_.clear();
        while (!queue_.IsEmpty()) {
            queue_.Dequeue();
        }
        std::vector<Element> all = poolObjects_;
        poolObjects_.clear();
        for (std::size_t i = all.size(); i-- > 0;) {
            Destroy(all[i]);
        }
    }

    // Takes an element back. One the pool does not own, or that is not in
    // use, is ignored, so a second give-back cannot queue it twice.
    virtual void Recycle(Element element) {
        if (!Owns(element)) {
            return;
        }
        auto active = std::find(activeObjects_.begin(), activeObjects_.end(), element);
        if (active == activeObjects_.end()) {
            return;
        }
        activeObjects_.erase(active);
        element->ResetElement();
        element->SleepElement();
        queue_.Enqueue(element);
        isOverMax_ = queue_.Count() > static_cast<int>(parameters_.max);
    }

    // Lets the back-off shrink an over-full pool; deltaTime is the time
    // since the previous call.
    virtual void Refresh(float deltaTime) {
        if (isOverMax_) {
            backoffEngine_.Refresh(deltaTime);
        }
    }

    // The oldest sleeping element, or a new one when none sleeps; throws
    // PoolOvercapacityException when maxCapacity elements are alive.
    virtual Element Next() {
        if (queue_.Count() <= 0) {
            if (Total() == parameters_.maxCapacity) {
                throw PoolOvercapacityException();
            }
            CreateNew();
        }
        Element element = queue_.Dequeue();
        backoffEngine_.Reset();
        if (parameters_.willWakeUpNextElement) {
            element->WakeElement();
        }
        activeObjects_.push_back(element);
        return element;
    }

protected:
    explicit PoolBase(const PoolParameters& parameters,
                      BackOffPredicateType backOffPredicate = nullptr)
        : parameters_(parameters),
          hasBeenSetup_(parameters.IsValid()),
          queue_(parameters.maxCapacity),
          backoffEngine_(backOffPredicate ? std::move(backOffPredicate)
                                          : BackOffPredicateType(&DefaultBackOffProfile),
                         [this] { DestroyOneSleeping(); }) {
        activeObjects_.reserve(parameters.max);
        poolObjects_.reserve(parameters.maxCapacity);
    }

    // Creates an element, initialises it, registers and queues it
    // (RegisterNew does the last two).
    virtual Element CreateNew() = 0;
    // Forgets the element and releases it.
    virtual void Destroy(Element element) = 0;

    void RegisterNew(const Element& element) {
        element->InitElement();
        poolObjects_.push_back(element);
        queue_.Enqueue(element);
    }
    void Forget(const Element& element) { std::erase(poolObjects_, element); }
    bool Owns(const Element& element) const {
        return std::find(poolObjects_.begin(), poolObjects_.end(), element) != poolObjects_.end();
    }
    bool IsInUse(const Element& element) const {
        return std::find(activeObjects_.begin(), activeObjects_.end(), element) !=
               activeObjects_.end();
    }
    const PoolParameters& Parameters() const { return parameters_; }

private:
    void DestroyOneSleeping() {
        if (queue_.Count() > static_cast<int>(parameters_.max)) {
            Element element = queue_.Dequeue();
            Destroy(element);
            isOverMax_ = queue_.Count() > static_cast<int>(parameters_.max);
        }
    }

    PoolParameters parameters_;
    bool hasBeenSetup_;
    PoolQueue<Element> queue_;
    // Every element the pool created and has not destroyed. Pools are small,
    // so a reserved list serves as the set without allocating per element.
    std::vector<Element> poolObjects_;
    std::vector<Element> activeObjects_;
    bool isOverMax_ = false;
    PoolBackoffEngine backoffEngine_;
};

}  // namespace korvel::Commons::Pool::Extendable
