// The remote pack sizes over the shop's offers.
#include "game/Monetization/Shop/ShopRemoteSystem.h"

#include <stdexcept>

namespace korvel::Plovets::Monetization {

// Indexes the shop's offers by id, then overwrites their itemAmount from the four pack lists. The
// index must be complete first, because the lists name offers by id. Null parameters become an
// empty record, and without a shop record the index stays empty and no size is applied.
ShopRemoteSystem::ShopRemoteSystem(std::shared_ptr<ShopRemoteSystemParameters> parameters)
    : parameters_(parameters ? std::move(parameters)
                             : std::make_shared<ShopRemoteSystemParameters>()) {
    if (!parameters_->shopSystemParameters)
        return;
    auto& offers = parameters_->shopSystemParameters->offers;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The emplace call reports false for an id already present, which ends construction.
        if (!offerIdToIndex_.emplace(offers[i]->Id(), i).second)
            throw std::invalid_argument("[ShopRemoteSystem] Shop offer was already added! Id: " +
                                        offers[i]->Id());
    }
    for (const auto* list :
         {&parameters_->coinOffersData, &parameters_->hammerOffersData,
          &parameters_->skipItOffersData, &parameters_->infiniteLivesOffersData}) {
        for (const auto& entry : list->data) {
            const auto found = offerIdToIndex_.find(entry.id);
            // If an id is listed twice, the later amount wins.
            if (found != offerIdToIndex_.end())
                offers[found->second]->itemAmount = entry.amount;
        }
    }
}

}  // namespace korvel::Plovets::Monetization
