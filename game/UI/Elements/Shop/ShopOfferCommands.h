// The buy command and the price words a panel hands to its offer tiles, both reaching the
// panel's view model only while it is alive: a tile pressed once the model is gone hears a
// refusal, and its store price reads empty.
#pragma once

#include <memory>
#include <string>

#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"

namespace korvel::Plovets::UI::Elements::Shop::ShopOfferCommands {

// TModel has OnPurchaseAttempted(offer, onComplete) and GetIapPrice(productKey).
template <class TModel>
ShopOfferDisplayElement::PurchaseAttempted PurchaseOf(const std::shared_ptr<TModel>& model) {
    std::weak_ptr<TModel> weak = model;
    return [weak](const ShopOfferDisplayElement::Offer& offer,
                  ShopOfferDisplayElement::PurchaseCompleted onComplete) {
        auto live = weak.lock();
        if (live && live->OnPurchaseAttempted)
            live->OnPurchaseAttempted(offer, std::move(onComplete));
        else if (onComplete)
            onComplete(false, "");
    };
}

template <class TModel>
ShopOfferDisplayElement::IapPrice PriceOf(const std::shared_ptr<TModel>& model) {
    std::weak_ptr<TModel> weak = model;
    return [weak](const std::string& key) {
        auto live = weak.lock();
        return live && live->GetIapPrice ? live->GetIapPrice(key) : std::string();
    };
}

}  // namespace korvel::Plovets::UI::Elements::Shop::ShopOfferCommands
