// Paying section rewards and their remote replacement.
#include "game/Metagame/SectionRewards/SectionRewardSystem.h"

#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/serialization/MissingFieldPolicy.h"

namespace korvel::Plovets::Metagame {

// Pays a completed section's rewards when the provider reports it, granting the currency amounts
// through currencyGrant and the infinite lives through playerLivesSystem. Initialize must run
// before remote data is applied, since it stores the parameters whose sections the remote entries
// override. Both sides share those sections, so an override counts for completions reported after
// it. The provider is given a bare pointer to this object, so the destructor withdraws it.
SectionRewardSystem::~SectionRewardSystem() {
    if (currentSectionProvider) {
        currentSectionProvider->UnregisterOnSectionCompletedEvent(this);
    }
}

void SectionRewardSystem::Initialize(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    std::shared_ptr<ICurrentSectionProvider> provider) {
    // The cast gives null for a null record as well as one of another type, so both end in the
    // throw below, before anything is registered.
    parameters = std::dynamic_pointer_cast<SectionRewardSystemParameters>(record);
    if (!parameters || !parameters->Sections) {
        throw std::invalid_argument(
            "[SectionRewardSystem] The settings record is not a SectionRewardSystemParameters "
            "with sections");
    }
    currencySystem = std::move(wallet);
    currentSectionProvider = std::move(provider);
    currentSectionProvider->RegisterOnSectionCompletedEvent(this);
}

void SectionRewardSystem::UpdateParametersWithRemoteData(const std::string& remoteData) {
    // Filled apart from the live sections, so text that fails halfway through reading replaces no
    // rewards.
    SectionRewardsDataRemote data;
    try {
        engine::JsonFieldReader("remote section rewards", "SectionRewardSystem",
                                engine::MissingFieldPolicy::Reject)
            .Read(nlohmann::json::parse(remoteData), data);
    } catch (const std::exception&) {
        return;
    }
    std::unordered_map<std::string, SectionRewardsRemote> entries;
    for (const auto& entry : data.data) {
        // emplace never overwrites: if a section is listed with 50 and then with 80, the 50 stays.
        if (!entries.emplace(entry.sectionId, entry).second) {
            engine::Debug::LogWarning("[SectionRewardSystem] Remote data names section '" +
                                      entry.sectionId + "' more than once; the first is used.");
        }
    }
    for (const auto& refused :
         parameters->Sections->OverrideSectionCompleteRewardsWithRemote(entries)) {
        engine::Debug::LogWarning("[SectionRewardSystem] Remote rewards of section '" + refused +
                                  "' name a currency the bookstore does not list; its authored "
                                  "rewards are kept.");
    }
}

void SectionRewardSystem::SectionCompleted(const PlovetsMetaSection& section) {
    for (const auto& reward : section.Rewards.currencyRewards) {
        // Amounts of 100, 0 and -5 lead to a single grant of 100. Calling an empty std::function
        // would throw, hence the second test.
        if (reward.amount > 0 && currencyGrant) {
            currencyGrant(reward.currency.currencyId, reward.amount);
        }
    }
    if (section.Rewards.infiniteLivesDuration > 0 && playerLivesSystem) {
        playerLivesSystem->StartInfiniteLivesMode(section.Rewards.infiniteLivesDuration);
    }
}

}  // namespace korvel::Plovets::Metagame
