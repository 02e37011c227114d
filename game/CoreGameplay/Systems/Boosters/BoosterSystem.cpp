// Selling boosters with tokens or currency.
#include "game/CoreGameplay/Systems/Boosters/BoosterSystem.h"

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

// Sells boosters against a wallet, trying the booster's token first and its currency second.
// Create checks the settings' type and the constructor indexes the records on sale. A purchase
// passes through the public method, which chooses the means of payment, to the private overload,
// which takes the payment and then notifies the recorder and the announcer. Analytics hears of the
// sale last, and only if it was introduced.
std::shared_ptr<BoosterSystem> BoosterSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder,
    Announcer announce) {
    // The cast yields null for missing settings as well as for settings of another type, so both
    // end in the same exception.
    auto own = std::dynamic_pointer_cast<BoosterSystemParameters>(parameters);
    if (!own) {
        throw korvel::Commons::ArgumentNullException(
            "[BoosterSystem] the settings are not a BoosterSystemParameters record", "parameters");
    }
    return std::make_shared<BoosterSystem>(std::move(own), std::move(currencySystem),
                                           std::move(gameplayRecorder), std::move(announce));
}

BoosterSystem::BoosterSystem(
    std::shared_ptr<BoosterSystemParameters> parameters,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    Announcer announce)
    : parameters_(std::move(parameters)),
      wallet_(std::move(currencySystem)),
      recorder_(std::move(recorder)),
      announce_(std::move(announce)) {
    // The members are tested because the arguments have already been moved from. The recorder and
    // the announcer may be empty and are checked at each use.
    if (!parameters_ || !wallet_) {
        throw korvel::Commons::ArgumentNullException(
            "[BoosterSystem] needs its settings and the wallet",
            !parameters_ ? "parameters" : "currencySystem");
    }
    // The set holds plain pointers into the settings' list, which parameters_ keeps alive. A
    // booster added to that list later would not count as on sale.
    for (const auto& booster : parameters_->boosters) {
        onSale_.insert(booster.get());
    }
}

void BoosterSystem::IntroduceAnalytics(std::shared_ptr<IBoosterSystemAnalytics> analytics) {
    analytics_ = std::move(analytics);
}

// The first booster of the kind wins if several share it, and null means none is on sale.
const BoosterData* BoosterSystem::Find(BoosterType type) const {
    for (const auto& booster : parameters_->boosters) {
        if (booster->type == type) {
            return booster.get();
        }
    }
    return nullptr;
}

bool BoosterSystem::TryToPurchaseBooster(const BoosterData& booster, bool isFree) {
    // Sold by identity: a record that merely looks like one on sale is not.
    if (!onSale_.contains(&booster)) {
        return false;
    }
    bool coinUsed = false;
    // One token pays for one booster. If no token is held and the price is 100, this fails without
    // taking anything, and the next attempt charges 100 of the required currency and sets
    // coinUsed.
    if (!TryToPurchaseBooster(booster, booster.token.currencyId, isFree ? 0 : 1)) {
        // A free booster asks for an amount of 0 here too, so its listed cost is not charged.
        if (!TryToPurchaseBooster(booster, booster.requiredCurrency.currencyId,
                                  isFree ? 0 : booster.Cost())) {
            return false;
        }
        coinUsed = true;
    }
    if (analytics_) {
        analytics_->BoosterUsed(booster.type, coinUsed);
    }
    return true;
}

bool BoosterSystem::TryToPurchaseBooster(const BoosterData& booster, const std::string& currency,
                                         int cost) {
    int missing = 0;
    // Checked before anything is removed, so a failed attempt leaves the wallet as it was and the
    // caller can try the other currency.
    if (!wallet_->CanAffordCurrencyAmount(currency, cost, missing)) {
        return false;
    }
    wallet_->RemoveCurrency(currency, cost, true);
    // Reached only after payment, so the recorder and the announcer hear once per sale and not
    // about a failed token attempt.
    if (recorder_) {
        recorder_->BoosterUsed(booster.type);
    }
    if (announce_) {
        announce_(booster);
    }
    return true;
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
