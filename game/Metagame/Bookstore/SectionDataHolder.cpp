// Remote price overrides of the bookstore's tasks.
#include "game/Metagame/Bookstore/SectionDataHolder.h"

#include "game/Metagame/Tasks/Task.h"

namespace korvel::Plovets::Metagame {

std::vector<std::string> SectionDataHolder::OverrideTaskDataWithRemote(
    const std::unordered_map<std::string, RemoteTask>& entries) {
    if (!currencyMap) {
        currencyMap.emplace();
        for (const auto& currency : currencies) {
            currencyMap->emplace(currency.currencyId, currency);
        }
    }
    std::vector<std::string> refused;
    for (const auto& section : All) {
        for (const auto& task : section->Tasks) {
            auto entry = entries.find(task->ID());
            if (entry == entries.end()) {
                continue;
            }
            if (!currencyMap->contains(entry->second.currencyType)) {
                refused.push_back(task->ID());
                continue;
            }
            task->UpdateFromRemote(entry->second, *currencyMap);
        }
    }
    return refused;
}

std::shared_ptr<PlovetsMetaSection> SectionDataHolder::Find(const std::string& sectionId) const {
    for (const auto& section : All) {
        if (section->name == sectionId) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace korvel::Plovets::Metagame
