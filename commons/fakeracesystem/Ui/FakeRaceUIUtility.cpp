// The race panel's shared texts and chip pools.
#include "commons/fakeracesystem/Ui/FakeRaceUIUtility.h"

#include <fmt/format.h>

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Gives the faces their reward pictures, formatted texts and reusable chips.
// InitializeRewardIconMap must run before FillChips, which otherwise finds no representation and
// shows nothing. FillChips takes chips from one of two pools, dresses and parents them, gives back
// the spare ones and appends the rest to the caller's list. The caller holds those until it passes
// them to the Return method of the same pool.
FakeRaceUIUtility::FakeRaceUIUtility(Settings settings) : settings_(std::move(settings)) {}

void FakeRaceUIUtility::InitializeRewardIconMap() {
    // Clearing first lets the map be rebuilt without reporting every name as repeated.
    rewardRepresentationMap_.clear();
    for (const auto& representation : settings_.rewardRepresentationList) {
        // On a repeated name the first representation stays and the later one is only logged.
        if (!rewardRepresentationMap_.emplace(representation.rewardName, representation).second)
            DebugWrapper::LogError("[Fake Race UI Utils] Reward representation repeated: " +
                                   representation.rewardName);
    }
}

// The pointer leads into the map and is valid only until the map is next rebuilt. Null means the
// reward has no representation.
const RewardRepresentationData* FakeRaceUIUtility::GetRewardRepresentationData(
    const std::string& rewardName) const {
    auto found = rewardRepresentationMap_.find(rewardName);
    return found == rewardRepresentationMap_.end() ? nullptr : &found->second;
}

std::string FakeRaceUIUtility::GetRewardText(const RewardRepresentationData& representation,
                                             std::int32_t amount) {
    if (representation.isIconOnly)
        return {};
    try {
        // A time amount is split into two arguments: 90 gives 1 for {0} and 30 for {1}. Any other
        // amount is passed as the single argument.
        if (representation.isTime)
            return fmt::format(fmt::runtime(representation.rewardFormat), amount / 60, amount % 60);
        return fmt::format(fmt::runtime(representation.rewardFormat), amount);
    } catch (const fmt::format_error&) {
        // An authored format that does not fit its amount shows the plain number.
        DebugWrapper::LogError("[Fake Race UI Utils] Bad rewardFormat for " +
                               representation.rewardName + ": " + representation.rewardFormat);
        return std::to_string(amount);
    }
}

std::string FakeRaceUIUtility::GetTimeText(std::int32_t seconds) {
    // Minutes are not carried into hours: 3725 seconds read "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FakeRaceUIUtility::GetOrdinalSuffix(std::int32_t number) {
    if (number <= 0)
        return std::to_string(number);
    // Numbers ending in 11, 12 or 13 take "th" despite their last digit, so 111 gives "111th",
    // while 21 falls through to the switch and gives "21st".
    const int lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return std::to_string(number) + "th";
    switch (number % 10) {
        case 1: return std::to_string(number) + "st";
        case 2: return std::to_string(number) + "nd";
        case 3: return std::to_string(number) + "rd";
        default: return std::to_string(number) + "th";
    }
}

// Merges all places' rewards by name, in order of first appearance. If first place gives 100 of a
// reward and second place 50, the pool has one entry of 150. A reward enters the pool only with a
// positive amount.
std::vector<FakeRaceReward> FakeRaceUIUtility::GetRewardPool(const FakeRaceRewardData& data) {
    std::vector<FakeRaceReward> pool;
    for (const auto& place : data.participantRewards) {
        for (const auto& reward : place.rewards) {
            auto found = std::find_if(pool.begin(), pool.end(), [&](const FakeRaceReward& r) {
                return r.rewardName == reward.rewardName;
            });
            if (found != pool.end())
                found->amount += reward.amount;
            else if (reward.amount > 0)
                pool.push_back(reward);
        }
    }
    return pool;
}

// Moves up to count chips out of the pool, making new ones when it is short: with 2 idle chips and
// a count of 5, three are made. The result can be shorter than count, because nothing is made
// without a template or an idle parent.
FakeRaceUIUtility::Chips FakeRaceUIUtility::GetRewardContainer(Chips& pool, const ChipTemplate& make,
                                                               std::int32_t count) {
    // Chips whose objects are gone leave the pool first; the loop below dereferences each handle
    // without a check.
    std::erase_if(pool, [](const engine::Handle<RewardContainer>& chip) { return chip.Get() == nullptr; });
    if (count <= 0)
        return {};
    auto* idle = settings_.rewardContainerParent.Get();
    while (make && idle != nullptr && static_cast<std::int32_t>(pool.size()) < count)
        pool.emplace_back(&make(*idle));
    for (const auto& chip : pool) {
        // Every chip starts hidden under the idle parent, including those just made, so none shows
        // before it is set up.
        chip.Get()->transform().SetParent(idle, false);
        chip.Get()->Toggle(false);
    }
    const auto n = std::min<std::size_t>(pool.size(), static_cast<std::size_t>(count));
    Chips taken(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n));
    // Taken chips leave the pool, so a later call cannot hand the same chip out again.
    pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n));
    return taken;
}

void FakeRaceUIUtility::ReturnRewardContainer(Chips& pool, const Chips& chips) {
    for (const auto& chip : chips) {
        // A chip destroyed while in use is dropped here instead of going back into the pool.
        if (auto* c = chip.Get()) {
            c->Toggle(false);
            c->transform().SetParent(settings_.rewardContainerParent.Get(), false);
            pool.push_back(chip);
        }
    }
}

FakeRaceUIUtility::Chips FakeRaceUIUtility::GetPoolRewardContainer(std::int32_t count) {
    return GetRewardContainer(poolChips_, settings_.poolRewardContainer, count);
}
void FakeRaceUIUtility::ReturnPoolRewardContainer(const Chips& chips) {
    ReturnRewardContainer(poolChips_, chips);
}
FakeRaceUIUtility::Chips FakeRaceUIUtility::GetPlacementRewardContainer(std::int32_t count) {
    return GetRewardContainer(placementChips_, settings_.placementRewardContainer, count);
}
void FakeRaceUIUtility::ReturnPlacementRewardContainer(const Chips& chips) {
    ReturnRewardContainer(placementChips_, chips);
}

// The pool flag picks both where chips are taken from and where spare ones return. Chips are added
// to taken without clearing it, so a caller that redraws must return its old chips first.
void FakeRaceUIUtility::FillChips(const std::vector<FakeRaceReward>& rewards,
                                  engine::Transform* parent, bool pool, Chips& taken,
                                  bool logMissing) {
    std::vector<FakeRaceReward> shown;
    // Filtered before counting, so rewards of zero or less do not claim chips.
    for (const auto& reward : rewards)
        if (reward.amount > 0)
            shown.push_back(reward);
    const auto count = static_cast<std::int32_t>(shown.size());
    Chips chips = pool ? GetPoolRewardContainer(count) : GetPlacementRewardContainer(count);
    std::size_t next = 0;
    for (const auto& reward : shown) {
        const auto* representation = GetRewardRepresentationData(reward.rewardName);
        if (representation == nullptr) {
            if (logMissing)
                DebugWrapper::Log("[Fake Race UI Utils] Data not set for " + reward.rewardName);
            // Skips without advancing next, so the chip goes to the next reward that has a
            // representation and no gap appears.
            continue;
        }
        // The pool may have given fewer chips than asked; the remaining rewards are then not
        // shown.
        if (next >= chips.size())
            break;
        auto* chip = chips[next++].Get();
        // Content and parent are set before the chip is switched on, so it appears already filled
        // and in place.
        chip->Setup(representation->icon, GetRewardText(*representation, reward.amount));
        chip->transform().SetParent(parent, false);
        chip->Toggle(true);
    }
    // Chips left over (rewards without a representation) go straight back.
    Chips unused(chips.begin() + static_cast<std::ptrdiff_t>(next), chips.end());
    chips.resize(next);
    if (pool)
        ReturnPoolRewardContainer(unused);
    else
        ReturnPlacementRewardContainer(unused);
    taken.insert(taken.end(), chips.begin(), chips.end());
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
