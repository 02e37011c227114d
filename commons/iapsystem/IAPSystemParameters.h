// Settings record of the in-app purchases: the game's product keys with their store ids and
// kinds, and the desktop store's catalogue and behaviour.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/services/IStoreService.h"

namespace korvel::Commons::IapSystem {

struct IAPProductHolder {
    // The game's key (what a shop price names) and the store's id of the product.
    std::string iapType;
    std::string productID;
    engine::StoreProductType productType = engine::StoreProductType::Consumable;

    template <class V>
    void Fields(V& v) {
        v("iapType", iapType);
        v("productID", productID);
        v("productType", productType);
    }
};

// One product of the desktop store's catalogue.
struct DesktopStoreCatalogueEntry {
    std::string productID;
    double price = 0.0;
    std::string isoCurrencyCode = "USD";
    std::string priceText;
    std::string title;

    template <class V>
    void Fields(V& v) {
        v("productID", productID);
        v("title", title);
        v("price", price);
        v("isoCurrencyCode", isoCurrencyCode);
        v("priceText", priceText);
    }
};

struct DesktopStoreParameters {
    std::vector<DesktopStoreCatalogueEntry> catalogue;
    // When no dialog is drawn: "Buy" or "Cancel".
    std::string answerWithoutDialog = "Buy";
    bool declinePayments = false;
    bool failInitialization = false;

    template <class V>
    void Fields(V& v) {
        v("catalogue", catalogue);
        v("answerWithoutDialog", answerWithoutDialog);
        v("declinePayments", declinePayments);
        v("failInitialization", failInitialization);
    }
};

class IAPSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.IapSystem.IAPSystemParameters";

    bool IsDebugging = false;
    std::vector<IAPProductHolder> iapProducts;
    DesktopStoreParameters desktopStore;

    template <class V>
    void Fields(V& v) {
        v("IsDebugging", IsDebugging);
        v("iapProducts", iapProducts);
        v("desktopStore", desktopStore);
    }
};

}  // namespace korvel::Commons::IapSystem
