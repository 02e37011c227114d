// Checks of the lives settings that would otherwise fail deep inside the refill arithmetic.
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

namespace {

void Require(bool holds, const std::string& field, const std::string& rule, int value) {
    if (!holds) {
        const std::string name = std::string("PlayerLivesSystemParameters.") + field;
        throw korvel::Commons::ArgumentOutOfRangeException(
            "[PlayerLivesSystem] " + name + " " + rule + ", was " + std::to_string(value), name);
    }
}

}  // namespace

void PlayerLivesSystemParameters::Validate() const {
    // The refill arithmetic divides by the period.
    Require(requiredTimeToRefillOneLife > 0, "requiredTimeToRefillOneLife",
            "must be a positive number of seconds", requiredTimeToRefillOneLife);
    Require(maxLives >= 0, "maxLives", "must be 0 or more", maxLives);
    Require(oneLifeCost >= 0, "oneLifeCost", "must be 0 or more", oneLifeCost);
    Require(allLivesCost >= 0, "allLivesCost", "must be 0 or more", allLivesCost);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
