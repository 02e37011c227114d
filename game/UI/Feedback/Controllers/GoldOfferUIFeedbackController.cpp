// Flying the gold offer's coins and counting every coin of it in.
#include "game/UI/Feedback/Controllers/GoldOfferUIFeedbackController.h"

#include <algorithm>
#include <utility>

namespace korvel::Plovets::UI::Feedback::Controllers {

// Turns a granted amount into a flight of icons and keeps a running remainder, so that what is
// counted in adds up to the grant. PlayCoinFlight opens a Flight holding the whole amount and asks
// for a burst. Each landing moves a share from the remainder to the top bar through Land, and
// Finish moves whatever is left when the burst ends. Both stop at a flight already marked done.
GoldOfferUIFeedbackController::GoldOfferUIFeedbackController(
    CreateSpawner createSpawner, std::shared_ptr<ITopIndicatorsView> topIndicators,
    std::string currency, PoolableUIType icon)
    : createSpawner_(std::move(createSpawner)),
      topIndicators_(std::move(topIndicators)),
      currency_(std::move(currency)),
      icon_(icon) {}

// Ended flights stay in the list until the next PlayCoinFlight, so the size of the list would
// count too many.
int GoldOfferUIFeedbackController::ActiveFlights() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(),
                                          [](const auto& flight) { return !flight->done; }));
}

void GoldOfferUIFeedbackController::CountIn(float amount) const {
    if (topIndicators_ && amount > 0.0f)
        topIndicators_->CurrencyMovedToTopIndicator(currency_, amount);
}

void GoldOfferUIFeedbackController::PlayCoinFlight(int goldAmount, int coinsPerIcon,
                                                   engine::Vector3 spawnPoint) {
    // Ended flights go here, never from inside their own burst's events.
    std::erase_if(flights_, [](const auto& flight) { return flight->done; });
    if (goldAmount <= 0)
        return;
    // Whole icons only: 250 coins at 100 per icon fly as 2 icons, while 40 coins give 0 and are
    // counted in below without a burst.
    const int icons = coinsPerIcon > 0 ? goldAmount / coinsPerIcon : 0;
    if (icons == 0 || !createSpawner_) {
        CountIn(static_cast<float>(goldAmount));
        return;
    }
    PoolableUISpawnerParameters parameters;
    parameters.type = icon_;
    parameters.rewardSource = RewardSource::GoldOffer;
    parameters.spawnPos = spawnPoint;
    parameters.totalAmount = goldAmount;
    // The flight is held by pointer, so the reference captured below stays valid when the list
    // grows.
    auto& flight = *flights_.emplace_back(std::make_unique<Flight>());
    // Set before the request, so a request that yields no burst still counts the full amount in
    // through Finish.
    flight.left = static_cast<float>(goldAmount);
    createSpawner_(parameters, [this, &flight, icons](
                                   const std::shared_ptr<PoolableUISpawner>& spawner) {
        if (!spawner) {
            Finish(flight);
            return;
        }
        flight.subscriptions.push_back(spawner->OnObjectReachedDestination.SubscribeScoped(
            [this, &flight](PoolableUISpawner&) { Land(flight); }));
        flight.subscriptions.push_back(spawner->OnAnimationCompleted.SubscribeScoped(
            [this, &flight](PoolableUISpawner&) { Finish(flight); }));
        flight.subscriptions.push_back(spawner->OnSpawnerKilled.SubscribeScoped(
            [this, &flight](PoolableUISpawner&) { Finish(flight); }));
        spawner->PlaySpawnSequence(icons);
        // The share follows the icon count the burst reports, at least 1 to keep the division
        // valid, and is ready before the icons move.
        flight.iconsLeft = std::max(spawner->SpawnAmount(), 1);
        flight.share = static_cast<float>(spawner->Parameters().totalAmount) /
                       static_cast<float>(flight.iconsLeft);
        spawner->PlayMoveSequence();
    });
}

void GoldOfferUIFeedbackController::Land(Flight& flight) {
    if (flight.done)
        return;
    // The last coin brings what the shares' rounding left over.
    const float amount = --flight.iconsLeft <= 0 ? flight.left : std::min(flight.share, flight.left);
    flight.left -= amount;
    CountIn(amount);
}

void GoldOfferUIFeedbackController::Finish(Flight& flight) {
    if (flight.done)
        return;
    flight.done = true;
    // With 100 coins on 4 icons, a burst killed after one landing counts in the remaining 75 here;
    // after a full flight this is 0 and CountIn ignores it.
    CountIn(std::exchange(flight.left, 0.0f));
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
