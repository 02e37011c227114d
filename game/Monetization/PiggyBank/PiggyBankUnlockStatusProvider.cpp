// Reading the unlock criteria and hearing torn-down levels.
#include "game/Monetization/PiggyBank/PiggyBankUnlockStatusProvider.h"

#include <regex>
#include <stdexcept>

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Monetization {

// The criteria text is parsed again on each query, so changed criteria count from the next
// IsUnlocked call; they must be set before it, as text that does not parse throws.
PiggyBankUnlockStatusProvider::PiggyBankUnlockStatusProvider(
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider)
    : levels_(std::move(levelIndexProvider)) {}

void PiggyBankUnlockStatusProvider::Setup(std::function<void()> onCheckUnlockStatus) {
    // The subscription lives in a member, so listening ends with this object.
    levelDestroyed_ = CoreGameplay::GameplayEvents::OnLevelDestroyed.SubscribeScoped(
        [check = std::move(onCheckUnlockStatus)] {
            if (check)
                check();
        });
}

int PiggyBankUnlockStatusProvider::UnlockLevel(const std::string& criteria) {
    // Nine digits at most keep std::stoi within a 32-bit int; "Level_1234567890" gives -1.
    static const std::regex form("^Level_(\\d{1,9})$");
    std::smatch match;
    if (!std::regex_match(criteria, match, form))
        return -1;
    return std::stoi(match[1].str());
}

bool PiggyBankUnlockStatusProvider::IsUnlocked() const {
    const int level = UnlockLevel(criteria_);
    if (level < 0)
        throw std::invalid_argument("Unlock criteria invalid format.");
    auto provider = levels_.lock();
    // With "Level_5", index 3 stays locked and index 4 unlocks; a level provider that is gone
    // counts as locked.
    return provider != nullptr && provider->LevelIndex() + 1 >= level;
}

}  // namespace korvel::Plovets::Monetization
