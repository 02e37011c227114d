// The gold offer's coins: one burst asked of the feedback controller that starts at the offer's
// coin badge and flies to the top bar, one coin for every set number of coins granted (the
// golden-hammer offer flies its bought hammers the same way). The
// granted amount is in the wallet and held back on the top bar before the burst is asked for;
// each landing counts its share in, and whatever a burst had not counted in when it ends (cut
// short by a level change, or never made) is counted in then, so the bar always comes to the
// wallet's total.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Feedback/PoolableUISpawner.h"
#include "game/UI/Feedback/PoolableUISpawnerParameters.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class GoldOfferUIFeedbackController final {
public:
    using SpawnerCallback = std::function<void(const std::shared_ptr<PoolableUISpawner>&)>;
    // The feedback controller's burst request: the callback gets the burst, or none when the
    // request made none.
    using CreateSpawner =
        std::function<void(const PoolableUISpawnerParameters&, SpawnerCallback)>;
    static constexpr const char* Coin = "coin";

    GoldOfferUIFeedbackController(CreateSpawner createSpawner,
                                  std::shared_ptr<ITopIndicatorsView> topIndicators,
                                  std::string currency = Coin,
                                  PoolableUIType icon = PoolableUIType::Coin);

    // Flies goldAmount / coinsPerIcon coins from spawnPoint (none for fewer coins than one icon
    // stands for: the amount is counted in at once).
    void PlayCoinFlight(int goldAmount, int coinsPerIcon, engine::Vector3 spawnPoint);
    // Bursts still flying.
    [[nodiscard]] int ActiveFlights() const;

private:
    struct Flight {
        float share = 0.0f;
        float left = 0.0f;
        int iconsLeft = 0;
        bool done = false;
        std::vector<engine::Subscription> subscriptions;
    };
    void Land(Flight& flight);
    void Finish(Flight& flight);
    void CountIn(float amount) const;

    CreateSpawner createSpawner_;
    std::shared_ptr<ITopIndicatorsView> topIndicators_;
    std::string currency_;
    PoolableUIType icon_;
    std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
