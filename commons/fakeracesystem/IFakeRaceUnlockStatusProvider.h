// Whether the race is open to the player; raises OnCheckNewUnlockedRaces
// when that may have changed (the game: after every level result).
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceUnlockStatusProvider {
public:
    virtual ~IFakeRaceUnlockStatusProvider() = default;
    virtual engine::Event<>& OnCheckNewUnlockedRaces() = 0;
    virtual void SetUnlockCriteria(const std::string& unlockCriteria) = 0;
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
