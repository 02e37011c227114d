// The race's unlock level and the check after every level result.
#include "game/Metagame/FakeRace/FakeRaceUnlockStatusProvider.h"

#include <regex>
#include <stdexcept>

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Metagame::FakeRace {

// Turns a text such as "Level_12" into a level number and compares it with the player's current
// level when asked. Each level result, won or lost, raises the check event; the handler works out
// nothing itself, so listeners have to call IsUnlocked.
FakeRaceUnlockStatusProvider::FakeRaceUnlockStatusProvider(std::function<int()> levelIndex)
    : levelIndex_(std::move(levelIndex)) {
    // The handler uses this, so the subscription is kept as a member; declared last, it is
    // destroyed before the event it raises.
    levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
        [this](const CoreGameplay::LevelParameters&, const CoreGameplay::LevelResultParameters&) {
            checkNewUnlockedRaces_.Raise();
        });
}

void FakeRaceUnlockStatusProvider::SetUnlockCriteria(const std::string& unlockCriteria) {
    static const std::regex kLevel("^Level_(\\d+)$");
    std::smatch match;
    if (!std::regex_match(unlockCriteria, match, kLevel))
        throw std::invalid_argument("Unlock criteria invalid format.");
    // The pattern has already ensured digits only, so "Level_12" gives 12.
    unlockLevel_ = std::stoi(match[1].str());
}

bool FakeRaceUnlockStatusProvider::IsUnlocked() const {
    // The index is 0-based and the criteria count from 1: with unlock level 12, index 10 gives 11
    // and stays locked, index 11 gives 12 and opens.
    return levelIndex_ && levelIndex_() + 1 >= unlockLevel_;
}

}  // namespace korvel::Plovets::Metagame::FakeRace
