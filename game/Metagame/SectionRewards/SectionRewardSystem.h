// Pays a completed bookstore section's rewards at once: its currency amounts
// into the wallet and its infinite lives. A remote text may replace the
// authored rewards of any section as a whole.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"
#include "game/Metagame/Bookstore/ICurrentSectionProvider.h"
#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"
#include "game/Metagame/SectionRewards/SectionRewardSystemParameters.h"

namespace korvel::Plovets::Metagame {

class SectionRewardSystem final : public ISectionCompletedEventObserver {
public:
    // Adds an amount of a currency to the wallet, saving it.
    using CurrencyGrant = std::function<void(const std::string& currencyId, int amount)>;

    static std::shared_ptr<SectionRewardSystem> Create() {
        return std::make_shared<SectionRewardSystem>();
    }
    SectionRewardSystem() = default;
    ~SectionRewardSystem() override;
    SectionRewardSystem(const SectionRewardSystem&) = delete;
    SectionRewardSystem& operator=(const SectionRewardSystem&) = delete;

    // A record of another type is a std::invalid_argument. Registers with the
    // provider for section completions until this system goes.
    void Initialize(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<ICurrentSectionProvider> currentSectionProvider);
    // The wallet's way of adding currency, which its read-only face lacks.
    void SetCurrencyGrant(CurrencyGrant grant) { currencyGrant = std::move(grant); }
    void SetPlayerLivesSystem(
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> lives) {
        playerLivesSystem = std::move(lives);
    }

    // Empty or unparsable text changes nothing. An entry naming a currency the
    // bookstore does not list leaves that section as authored, with a warning.
    void UpdateParametersWithRemoteData(const std::string& remoteData);
    void RemoteUpdate(const std::string& remoteData) { UpdateParametersWithRemoteData(remoteData); }

    void SectionCompleted(const PlovetsMetaSection& section) override;
    [[nodiscard]] int MaxRewardCountToDisplay() const {
        return parameters ? parameters->MaxRewardCountToDisplay : 0;
    }

private:
    std::shared_ptr<SectionRewardSystemParameters> parameters;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem;
    std::shared_ptr<ICurrentSectionProvider> currentSectionProvider;
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> playerLivesSystem;
    CurrencyGrant currencyGrant;
};

}  // namespace korvel::Plovets::Metagame
