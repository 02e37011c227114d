// One flying reward icon: the component of every icon pool. Waking shows it and sleeping
// hides it; two icons are the same icon when their scene objects are.
#pragma once

#include "commons/Pool/Extendable/PoolableGameObjectBehaviourBase.h"

namespace korvel::Plovets::UI::Feedback {

class PoolableUI final : public korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase {
public:
    [[nodiscard]] bool Equals(const PoolableUI& other) const {
        return InstanceId() == other.InstanceId();
    }
    // False for none and for an object of another kind.
    [[nodiscard]] bool Equals(const engine::Object* other) const;
    bool operator==(const PoolableUI& other) const { return Equals(other); }

protected:
    void InitPoolable() override {}
    void WakePoolable() override { gameObject().SetActive(true); }
    void SleepPoolable() override { gameObject().SetActive(false); }
    void ResetPoolable() override {}
};

}  // namespace korvel::Plovets::UI::Feedback
