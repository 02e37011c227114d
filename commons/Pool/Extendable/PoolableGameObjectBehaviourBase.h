// The base of a pooled scene-object component: it forwards the pool's
// element calls to four hooks and can hand itself back to its pool.
#pragma once

#include <functional>
#include <stdexcept>

#include "commons/Pool/Extendable/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::Pool::Extendable {

class PoolableGameObjectBehaviourBase : public engine::Component, public IPoolable {
public:
    using SelfRecycleCallback = std::function<void(PoolableGameObjectBehaviourBase&)>;

    void SetSelfRecycler(SelfRecycleCallback callback, int templateInstanceID) {
        selfRecycleCallback_ = std::move(callback);
        templateInstanceID_ = templateInstanceID;
    }

    void InitElement() override {
        instanceId_ = gameObject().GetInstanceID();
        InitPoolable();
    }
    void SleepElement() override { SleepPoolable(); }
    void WakeElement() override { WakePoolable(); }
    void ResetElement() override { ResetPoolable(); }

    // Hands this element back to its pool; throws for an element of a pool
    // built without a self-recycle callback.
    virtual void SelfRecycle() {
        if (!selfRecycleCallback_) {
            throw std::runtime_error("This poolable object is not self recycler enabled.");
        }
        selfRecycleCallback_(*this);
    }

    // The instance id of its scene object.
    int GetHashCode() const { return gameObject().GetInstanceID(); }
    bool Equals(const PoolableGameObjectBehaviourBase& other) const {
        return GetHashCode() == other.GetHashCode();
    }

    engine::Transform& Xform() const { return transform(); }
    engine::GameObject& UGameObject() const { return gameObject(); }
    int TemplateInstanceId() const { return templateInstanceID_; }
    int InstanceId() const { return instanceId_; }

protected:
    PoolableGameObjectBehaviourBase() = default;

    virtual void InitPoolable() = 0;
    virtual void WakePoolable() = 0;
    virtual void SleepPoolable() = 0;
    virtual void ResetPoolable() = 0;

private:
    SelfRecycleCallback selfRecycleCallback_;
    int templateInstanceID_ = 0;
    int instanceId_ = 0;
};

}  // namespace korvel::Commons::Pool::Extendable
