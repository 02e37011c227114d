// Sells the boosters of a level: one unit of the booster's own token when the player holds
// one, otherwise its price in its paying currency. Every sale is announced to the level,
// whose listeners apply the booster.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystemParameters.h"
#include "game/CoreGameplay/Systems/Boosters/IBoosterSystemAnalytics.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BoosterSystem final {
public:
    using Announcer = std::function<void(const BoosterData&)>;

    // parameters must be a BoosterSystemParameters; announce tells the level of a sale.
    static std::shared_ptr<BoosterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder,
        Announcer announce);
    BoosterSystem(std::shared_ptr<BoosterSystemParameters> parameters,
                  std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
                      currencySystem,
                  std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
                  Announcer announce);
    BoosterSystem(const BoosterSystem&) = delete;
    BoosterSystem& operator=(const BoosterSystem&) = delete;

    void IntroduceAnalytics(std::shared_ptr<IBoosterSystemAnalytics> analytics);

    // Sells and announces the booster; isFree charges nothing (a tutorial's offer). False,
    // with nothing changed, for a booster not on sale or affordable in neither currency.
    [[nodiscard]] bool TryToPurchaseBooster(const BoosterData& booster, bool isFree);
    // One payment attempt in one currency.
    [[nodiscard]] bool TryToPurchaseBooster(const BoosterData& booster, const std::string& currency,
                                            int cost);

    // The boosters on sale, in settings order.
    const std::vector<std::shared_ptr<BoosterData>>& Boosters() const {
        return parameters_->boosters;
    }
    // The booster of that kind on sale, or null.
    const BoosterData* Find(BoosterType type) const;

private:
    std::shared_ptr<BoosterSystemParameters> parameters_;
    std::set<const BoosterData*> onSale_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder_;
    std::shared_ptr<IBoosterSystemAnalytics> analytics_;
    Announcer announce_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
