// An object of the lightweight pool: initialised once when made, readied when handed out,
// put away when given back, pooled under its key.
#pragma once

#include <string>

namespace korvel::Commons::Pool::Lightweight {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Initialize() = 0;
    virtual void PrepareForUse() = 0;
    virtual void PrepareForPool() = 0;
    [[nodiscard]] virtual const std::string& Key() const = 0;
};

}  // namespace korvel::Commons::Pool::Lightweight
