// Whether the race is open: from the level its criteria name ("Level_" and a level number) on.
// The race is asked to look again after every level result.
#pragma once

#include <functional>
#include <string>

#include "commons/fakeracesystem/IFakeRaceUnlockStatusProvider.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::Metagame::FakeRace {

class FakeRaceUnlockStatusProvider final
    : public korvel::Commons::FakeRaceSystem::IFakeRaceUnlockStatusProvider {
public:
    // levelIndex reads the saved level index (0-based).
    explicit FakeRaceUnlockStatusProvider(std::function<int()> levelIndex);

    engine::Event<>& OnCheckNewUnlockedRaces() override { return checkNewUnlockedRaces_; }
    // Throws std::invalid_argument "Unlock criteria invalid format." for another text.
    void SetUnlockCriteria(const std::string& unlockCriteria) override;
    [[nodiscard]] bool IsUnlocked() const override;

private:
    std::function<int()> levelIndex_;
    int unlockLevel_ = 0;
    engine::Event<> checkNewUnlockedRaces_;
    engine::Subscription levelResulted_;
};

}  // namespace korvel::Plovets::Metagame::FakeRace
