// Remote price overrides of the bookstore's tasks.
#include "game/Metagame/Bookstore/SectionDataHolder.h"

#include "game/Metagame/Tasks/Task.h"

namespace korvel::Plovets::Metagame {

// Applies remote prices and rewards to the shared section and task objects in place, and looks
// sections up by name. Both overrides walk the authored sections rather than the remote entries,
// so an entry whose id matches nothing is skipped without being reported. Both check currencies
// against one map built on first use, so the currencies list must be filled before the first
// override.
std::vector<std::string> SectionDataHolder::OverrideTaskDataWithRemote(
    const std::unordered_map<std::string, RemoteTask>& entries) {
    const auto& map = CurrencyMap();
    std::vector<std::string> refused;
    for (const auto& section : All) {
        for (const auto& task : section->Tasks) {
            auto entry = entries.find(task->ID());
            if (entry == entries.end()) {
                continue;
            }
            if (!map.contains(entry->second.currencyType)) {
                refused.push_back(task->ID());
                continue;
            }
            task->UpdateFromRemote(entry->second, map);
        }
    }
    return refused;
}

const std::map<std::string, SectionDataHolder::Currency>& SectionDataHolder::CurrencyMap() {
    // Built once and then kept; later edits to currencies are not seen. If two currencies share an
    // id, emplace keeps the first.
    if (!currencyMap) {
        currencyMap.emplace();
        for (const auto& currency : currencies) {
            currencyMap->emplace(currency.currencyId, currency);
        }
    }
    return *currencyMap;
}

std::vector<std::string> SectionDataHolder::OverrideSectionCompleteRewardsWithRemote(
    const std::unordered_map<std::string, SectionRewardsRemote>& entries) {
    const auto& map = CurrencyMap();
    std::vector<std::string> refused;
    for (const auto& section : All) {
        auto entry = entries.find(section->name);
        if (entry == entries.end()) {
            continue;
        }
        // Collected in a local first, so if the second of three rewards names an unlisted
        // currency, the section keeps all its authored rewards.
        SectionRewards rewards;
        bool known = true;
        for (const auto& reward : entry->second.currencyRewards) {
            auto currency = map.find(reward.currencyType);
            if (currency == map.end()) {
                known = false;
                break;
            }
            rewards.currencyRewards.push_back({currency->second, reward.amount});
        }
        if (!known) {
            refused.push_back(section->name);
            continue;
        }
        rewards.infiniteLivesDuration = entry->second.infiniteLivesDuration;
        // Replaces rather than merges: an entry with an empty reward list removes the authored
        // currency rewards.
        section->Rewards = std::move(rewards);
    }
    return refused;
}

// Linear search in authoring order; the first match wins, and an unknown id gives null, which the
// caller must check.
std::shared_ptr<PlovetsMetaSection> SectionDataHolder::Find(const std::string& sectionId) const {
    for (const auto& section : All) {
        if (section->name == sectionId) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace korvel::Plovets::Metagame
