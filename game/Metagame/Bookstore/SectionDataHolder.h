// Every bookstore section in authoring order and the currencies a remote
// price override may name. The task objects are shared: whoever holds a
// section sees the same completion and the same overridden prices.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "commons/multiplecurrencysystem/Currency.h"
#include "game/Metagame/Bookstore/PlovetsMetaSection.h"
#include "game/Metagame/SectionRewards/SectionRewardsRemote.h"
#include "game/Metagame/Tasks/RemoteTask.h"

namespace korvel::Plovets::Metagame {

class SectionDataHolder {
public:
    using Currency = korvel::Commons::MultipleCurrencySystem::Currency;

    std::vector<std::shared_ptr<PlovetsMetaSection>> All;
    std::vector<Currency> currencies;

    // Applies the entries to the tasks they name. An entry naming a currency
    // the holder does not list leaves its task as authored; its id is returned
    // so the caller can report it.
    std::vector<std::string> OverrideTaskDataWithRemote(
        const std::unordered_map<std::string, RemoteTask>& entries);
    // Replaces the named sections' rewards as a whole; returns the ids of
    // sections left as authored because an entry names an unlisted currency.
    std::vector<std::string> OverrideSectionCompleteRewardsWithRemote(
        const std::unordered_map<std::string, SectionRewardsRemote>& entries);
    [[nodiscard]] std::shared_ptr<PlovetsMetaSection> Find(const std::string& sectionId) const;

private:
    const std::map<std::string, Currency>& CurrencyMap();

    std::optional<std::map<std::string, Currency>> currencyMap;
};

}  // namespace korvel::Plovets::Metagame
