// An element of an extendable pool: initialised once when created, put to
// sleep whenever it goes back into the pool, woken when handed out (if the
// pool wakes elements) and reset when given back.
#pragma once

namespace korvel::Commons::Pool::Extendable {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void InitElement() = 0;
    virtual void SleepElement() = 0;
    virtual void WakeElement() = 0;
    virtual void ResetElement() = 0;
};

}  // namespace korvel::Commons::Pool::Extendable
