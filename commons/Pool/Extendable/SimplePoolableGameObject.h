// A pooled scene object that is switched off while it sleeps. Waking does
// not switch it on again; its user does that.
#pragma once

#include <cstdint>

#include "commons/Pool/Extendable/PoolableGameObjectBehaviourBase.h"

namespace korvel::Commons::Pool::Extendable {

class SimplePoolableGameObject : public PoolableGameObjectBehaviourBase {
public:
    SimplePoolableGameObject() = default;

    int InstanceID() const { return instanceID_; }
    bool Equals(const SimplePoolableGameObject* other) const {
        return other != nullptr && other->instanceID_ == instanceID_;
    }
    int GetHashCode() const {
        const auto base =
            static_cast<std::uint32_t>(PoolableGameObjectBehaviourBase::GetHashCode());
        return static_cast<std::int32_t>((base * 397u) ^ static_cast<std::uint32_t>(instanceID_));
    }

protected:
    void InitPoolable() override { instanceID_ = gameObject().GetInstanceID(); }
    void SleepPoolable() override { gameObject().SetActive(false); }
    void WakePoolable() override {}
    void ResetPoolable() override {}

private:
    int instanceID_ = 0;
};

}  // namespace korvel::Commons::Pool::Extendable
