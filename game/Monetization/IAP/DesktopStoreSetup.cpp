// Turning the settings' store section into the desktop store's settings.
#include "game/Monetization/IAP/DesktopStoreSetup.h"

#include "commons/iapsystem/IAPSystem.h"
#include "engine/serialization/JsonFieldError.h"

namespace korvel::Plovets::Monetization {

namespace {

// Puts the settings file's name and the dotted field path into one message. It throws and never
// returns, so callers treat the value as good on the line after the check.
[[noreturn]] void Refuse(const std::string& field, const std::string& problem) {
    throw engine::JsonFieldError(std::string("[Settings] ") +
                                 korvel::Commons::IapSystem::IAPSystem::SettingsFile + ": field '" +
                                 field + "' " + problem);
}

}  // namespace

engine::DesktopStoreSettings DesktopStoreSetup::Settings(
    const korvel::Commons::IapSystem::IAPSystemParameters& parameters) {
    const auto& store = parameters.desktopStore;
    engine::DesktopStoreSettings settings;
    // The match is exact, letter case included: "buy" or an empty text falls through to the
    // refusal, so no default answer is ever filled in.
    if (store.answerWithoutDialog == "Buy") {
        settings.answerWithoutDialog = engine::DesktopPurchaseAnswer::Buy;
    } else if (store.answerWithoutDialog == "Cancel") {
        settings.answerWithoutDialog = engine::DesktopPurchaseAnswer::Cancel;
    } else {
        Refuse("desktopStore.answerWithoutDialog",
               "must be \"Buy\" or \"Cancel\", not \"" + store.answerWithoutDialog + "\"");
    }
    settings.declinePayments = store.declinePayments;
    settings.failInitialization = store.failInitialization;
    for (std::size_t i = 0; i < store.catalogue.size(); ++i) {
        const auto& entry = store.catalogue[i];
        // The index counts from 0, so a negative price in the second entry is reported as
        // desktopStore.catalogue[1].price.
        const std::string field = "desktopStore.catalogue[" + std::to_string(i) + "]";
        if (entry.productID.empty())
            Refuse(field + ".productID", "is empty");
        if (entry.price < 0.0)
            Refuse(field + ".price", "must be 0 or more");
        if (entry.isoCurrencyCode.size() != 3)
            Refuse(field + ".isoCurrencyCode", "must be a three-letter ISO code");
        // Consumable is the starting type, and it stays for an entry whose productID no holder in
        // iapProducts names.
        engine::DesktopStoreProduct product{entry.productID, engine::StoreProductType::Consumable,
                                            entry.price, entry.isoCurrencyCode, entry.priceText,
                                            entry.title};
        // The loop does not stop at a match, so if several holders share the productID, the type
        // of the last one stands.
        for (const auto& holder : parameters.iapProducts) {
            if (holder.productID == entry.productID)
                product.type = holder.productType;
        }
        settings.catalogue.push_back(std::move(product));
    }
    return settings;
}

std::shared_ptr<engine::DesktopStoreService> DesktopStoreSetup::Create(
    const korvel::Commons::IapSystem::IAPSystemParameters& parameters,
    const std::filesystem::path& dataFolder) {
    // Settings runs before the service is built, so a refused record throws and no service is
    // made.
    return std::make_shared<engine::DesktopStoreService>(dataFolder, Settings(parameters));
}

}  // namespace korvel::Plovets::Monetization
