// Start-up, look-ups and store activations of the shop.
#include "commons/shopsystem/ShopSystem.h"

#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ShopSystem {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Ties the shop's settings to the saved purchase history and routes store deliveries to their
// offers. Initialize indexes the offers by id and by store product, gives each offer a record, and
// only then hands the offers the shared record list and a way to save it. Both indexes hold
// positions in parameters_->offers, so that list must not be reordered afterwards. Later look-ups
// and deliveries read these indexes, and deliveries end in processor_.
void ShopSystem::Initialize(std::shared_ptr<IShopOfferPaymentHandler> paymentHandler,
                            std::shared_ptr<IShopOfferContentHandler> contentHandler,
                            std::shared_ptr<IShopPersistenceProvider> persistenceProvider,
                            std::shared_ptr<IapSystem::IIAPSystem> iapSystem,
                            std::shared_ptr<Monetization::IMonetizationSystem> monetizationSystem,
                            std::shared_ptr<TimerSystem::ITimerSystem> timerSystem) {
    if (!parameters_)
        parameters_ = std::make_shared<ShopSystemParameters>();
    persistenceProvider_ = std::move(persistenceProvider);
    timerSystem_ = std::move(timerSystem);
    processor_.Initialize(std::move(paymentHandler), std::move(contentHandler),
                          std::move(iapSystem), std::move(monetizationSystem));
    const auto& offers = parameters_->offers;
    // Emptied first, so that a repeated Initialize does not report its own earlier entries as
    // duplicates.
    byId_.clear();
    byIapType_.clear();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (!byId_.emplace(offers[i]->Id(), i).second)
            throw std::invalid_argument("[ShopSystem] Shop offer was already added! Id: " +
                                        offers[i]->Id());
    }
    for (std::size_t i = 0; i < offers.size(); ++i) {
        for (const auto& cost : offers[i]->costArray) {
            if (cost.optionalIapType.empty())
                continue;
            if (!byIapType_.emplace(cost.optionalIapType, i).second) {
                throw ArgumentException("[ShopSystem] Shop offer with the cost of '" +
                                            cost.optionalIapType +
                                            "' IAP already exists. Duplicate IAP offers are not "
                                            "allowed",
                                        "offers");
            }
            // Only the first cost naming a product is indexed, so an offer whose price ladder
            // repeats one product does not clash with itself. With prices coins, A, A the offer is
            // found under A.
            break;
        }
    }
    // With no provider, or none of its own to give, the history starts empty and lives in this
    // object.
    persistence_ = persistenceProvider_ ? persistenceProvider_->GetPersistence() : nullptr;
    if (!persistence_)
        persistence_ = std::make_shared<ShopPersistence>();
    // Records first, so the list stops growing before any offer holds its place in it.
    std::map<std::string, std::size_t> recordOf;
    auto& records = persistence_->OfferPersistences;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (!byId_.contains(records[r].Id)) {
            DebugWrapper::LogWarning(
                "[ShopSystem] Shop offer id was not found in persistence! Id: " + records[r].Id);
            // The record stays in the list, so the history is still there if the offer returns to
            // the settings.
            continue;
        }
        // If an id was saved twice, emplace keeps the first record.
        recordOf.emplace(records[r].Id, r);
    }
    // Offers new to the settings get an empty record at the end, which leaves earlier positions
    // unchanged. With saved records a, old, b and offers a, b, c, the positions are a 0, b 2 and c
    // 3.
    for (const auto& offer : offers) {
        if (!recordOf.contains(offer->Id())) {
            records.push_back({offer->Id(), 0, 0, false});
            recordOf.emplace(offer->Id(), records.size() - 1);
        }
    }
    auto requestSave = [this](const std::string&) { Save(); };
    // at() finds every id here, because the loop above added the absent ones.
    for (const auto& offer : offers)
        offer->Initialize(persistence_, recordOf.at(offer->Id()), timerSystem_, requestSave);
    // Stores the records just added, even if no purchase follows.
    Save();
    for (const auto& offer : offers)
        offer->Validate();
    isInitialized_ = true;
    OnSystemInitialized.Raise(true);
}

void ShopSystem::Save() {
    if (persistenceProvider_)
        persistenceProvider_->Save(true);
}

// Throws for an unknown id instead of returning null; before Initialize the index is empty, so
// every id is unknown.
std::shared_ptr<ShopOfferBase> ShopSystem::GetShopOfferWithId(const std::string& id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end())
        throw std::out_of_range("[ShopSystem] Shop offer was not found! Id: " + id);
    return parameters_->offers[found->second];
}

void ShopSystem::OnIAPPurchased(const std::string& iapType,
                                IapSystem::ProductActivationType activationType) {
    // A purchase of this session is granted by the processor when its payment is answered;
    // handling it here too would deliver it twice.
    if (activationType == IapSystem::ProductActivationType::PurchasedThisSession)
        return;
    const auto found = byIapType_.find(iapType);
    // A product that is not indexed as an offer's price is ignored.
    if (found == byIapType_.end())
        return;
    const auto& offer = parameters_->offers[found->second];
    DebugWrapper::Log(
        "[ShopSystem] Attempting to activate previously purchased IAP offer. Offer type: " +
        offer->OfferType() + ", Activation type: " +
        std::to_string(static_cast<int>(activationType)));
    processor_.ForceReceiveOfferContents(offer, activationType);
}

}  // namespace korvel::Commons::ShopSystem
