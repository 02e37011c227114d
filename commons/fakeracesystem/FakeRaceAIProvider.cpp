// Opponent look-ups.
#include "commons/fakeracesystem/FakeRaceAIProvider.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::FakeRaceSystem {

using Utility::Debug::DebugWrapper;

// Indexes the configured opponents and groups by name and picks a race's opponents from the
// player's wins. The indexes hold pointers into the parameter lists, so Setup has to run before
// any look-up by name, and again after those lists change. GetAIOpponents takes its group by
// position, not through the group index, then resolves each name with GetAIById and returns
// copies.
void FakeRaceAIProvider::Setup() {
    opponents_.clear();
    groups_.clear();
    for (const FakeRaceAIProperties& opponent : parameters_.aiOpponents) {
        if (!opponents_.emplace(opponent.aiName, &opponent).second) {
            DebugWrapper::LogError(kOpponentsInvalid);
        }
    }
    for (const FakeRaceAIGroup& group : parameters_.groups) {
        if (!groups_.emplace(group.groupName, &group).second) {
            DebugWrapper::LogError(kGroupsInvalid);
        }
    }
}

const FakeRaceAIGroup* FakeRaceAIProvider::GetAIGroupById(const std::string& groupName) const {
    const auto found = groups_.find(groupName);
    return found != groups_.end() ? found->second : nullptr;
}

std::vector<FakeRaceAIProperties> FakeRaceAIProvider::GetAIOpponents() const {
    std::vector<FakeRaceAIProperties> chosen;
    if (parameters_.groups.empty()) {
        return chosen;
    }
    const std::size_t wins = static_cast<std::size_t>(std::max(persistence_.GetSuccessfulRaceCount(), 0));
    // Five wins with four groups give min(5, 2, 3) = 2; with two groups the index stops at 1. The
    // early return above keeps size() - 1 from wrapping round on an empty list.
    const std::size_t index = std::min({wins, std::size_t{2}, parameters_.groups.size() - 1});
    for (const std::string& name : parameters_.groups[index].aiNames) {
        if (const FakeRaceAIProperties* opponent = GetAIById(name)) {
            chosen.push_back(*opponent);
        }
    }
    return chosen;
}

const FakeRaceAIProperties* FakeRaceAIProvider::GetAIById(const std::string& participantId) const {
    const auto found = opponents_.find(participantId);
    return found != opponents_.end() ? found->second : nullptr;
}

}  // namespace korvel::Commons::FakeRaceSystem
