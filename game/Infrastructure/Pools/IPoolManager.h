// One named pool as the pool system and its users hold it, whatever its element type.
#pragma once

#include <string>

#include "commons/Pool/Extendable/PoolableGameObjectBehaviourBase.h"
#include "engine/core/Handle.h"

namespace korvel::Plovets::Infrastructure {

class IPoolManager {
public:
    virtual ~IPoolManager() = default;
    // Creates the pool's minimum of elements up front, once.
    virtual void Buffer() = 0;
    // Takes back and destroys every element of a buffered pool.
    virtual void Recycle() = 0;
    // The next element, woken, as the poolable base.
    [[nodiscard]] virtual engine::Handle<korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase>
    NextPoolable() = 0;
    [[nodiscard]] virtual bool IsBuffered() const = 0;
    // "Pool=> InUse:{0} Available:{1} Total:{2}".
    [[nodiscard]] virtual std::string State() const = 0;
};

}  // namespace korvel::Plovets::Infrastructure
