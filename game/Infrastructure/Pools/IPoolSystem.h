// The game's pools as the level manager holds them: buffered each time a
// level scene has loaded.
#pragma once

namespace korvel::Plovets::Infrastructure {

class IPoolSystem {
public:
    virtual ~IPoolSystem() = default;
    virtual void Buffer() = 0;
};

}  // namespace korvel::Plovets::Infrastructure
