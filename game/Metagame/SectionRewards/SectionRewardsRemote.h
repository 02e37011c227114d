// The remote text that replaces sections' rewards, as its records.
#pragma once

#include <string>
#include <vector>

namespace korvel::Plovets::Metagame {

// Three nested records mirror the remote JSON: a list of sections, each with its currency amounts.
// Every Fields hands its members to a visitor under their JSON names, which lets one reader fill
// the whole tree.
struct CurrencyRewardDataRemote {
    std::string currencyType;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("amount", amount);
    }
};

struct SectionRewardsRemote {
    // The key by which an entry finds its section.
    std::string sectionId;
    std::vector<CurrencyRewardDataRemote> currencyRewards;
    int infiniteLivesDuration = 0;
    template <class V>
    void Fields(V& v) {
        v("sectionId", sectionId);
        v("currencyRewards", currencyRewards);
        v("infiniteLivesDuration", infiniteLivesDuration);
    }
};

struct SectionRewardsDataRemote {
    std::vector<SectionRewardsRemote> data;
    template <class V>
    void Fields(V& v) {
        v("data", data);
    }
};

}  // namespace korvel::Plovets::Metagame
