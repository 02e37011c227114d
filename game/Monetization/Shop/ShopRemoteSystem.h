// Applies the remote pack sizes to the shop's offers and keeps the look-up from offer id to its
// place in the shop's list.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/Monetization/Shop/ShopRemoteSystemParameters.h"

namespace korvel::Plovets::Monetization {

class ShopRemoteSystem {
public:
    // A repeated offer id is an error naming it; unknown ids in the pack lists are skipped.
    explicit ShopRemoteSystem(std::shared_ptr<ShopRemoteSystemParameters> parameters);

    [[nodiscard]] const ShopRemoteSystemParameters& Parameters() const { return *parameters_; }
    [[nodiscard]] const std::map<std::string, std::size_t>& OfferIdToIndexMap() const {
        return offerIdToIndex_;
    }

private:
    std::shared_ptr<ShopRemoteSystemParameters> parameters_;
    std::map<std::string, std::size_t> offerIdToIndex_;
};

}  // namespace korvel::Plovets::Monetization
