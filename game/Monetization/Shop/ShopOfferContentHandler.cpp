// Granting each kind of shop offer.
#include "game/Monetization/Shop/ShopOfferContentHandler.h"

#include <map>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Monetization/Shop/Offers/CoinsShopOffer.h"
#include "game/Monetization/Shop/Offers/BlockPlacerBoosterShopOffer.h"
#include "game/Monetization/Shop/Offers/FreezeTimeBoosterShopOffer.h"
#include "game/Monetization/Shop/Offers/GoldenHammersShopOffer.h"
#include "game/Monetization/Shop/Offers/HammersShopOffer.h"
#include "game/Monetization/Shop/Offers/InfiniteLivesShopOffer.h"
#include "game/Monetization/Shop/Offers/LetterIndicatorsShopOffer.h"
#include "game/Monetization/Shop/Offers/NoAdsShopOffer.h"
#include "game/Monetization/Shop/Offers/PiggyBankShopOffer.h"
#include "game/Monetization/Shop/Offers/SkipItShopOffer.h"

namespace korvel::Plovets::Monetization {

using korvel::Commons::Utility::Debug::DebugWrapper;
namespace ShopSystem = korvel::Commons::ShopSystem;

// Turns an offer into calls on the wallet, lives and purchase systems, choosing by the offer's
// type text. ReceiveOfferContents first asks CurrencyOf whether the type is a currency pack, and
// only an empty answer sends it on to the other types. A bundle goes to
// ReceiveOfferBundleContents, which hands its offers back to ReceiveOfferContents one by one, so
// the two methods call each other. A grant whose system is null is skipped without an error.
std::string ShopOfferContentHandler::CurrencyOf(const std::string& offerType) {
    static const std::map<std::string, std::string> currencies{
        {Shop::CoinsShopOffer::OfferTypeId, "coin"},
        {Shop::HammersShopOffer::OfferTypeId, "hammer"},
        {Shop::GoldenHammersShopOffer::OfferTypeId, "goldenhammer"},
        {Shop::SkipItShopOffer::OfferTypeId, "rvskip"},
        {Shop::LetterIndicatorsShopOffer::OfferTypeId, "letterindicatorbooster"},
        {Shop::BlockPlacerBoosterShopOffer::OfferTypeId, "blockplacerbooster"},
        {Shop::FreezeTimeBoosterShopOffer::OfferTypeId, "freezetimebooster"},
    };
    const auto found = currencies.find(offerType);
    // Callers read an empty result as "not a currency", so a table entry must not map to an empty
    // name.
    return found == currencies.end() ? std::string() : found->second;
}

void ShopOfferContentHandler::ReceiveOfferContents(const ShopSystem::ShopOfferBase& offer, bool) {
    const std::string type = offer.OfferType();
    DebugWrapper::Log("[ShopSystem] Receiving offer rewards. Offer Type: " + type);
    if (const std::string currency = CurrencyOf(type); !currency.empty()) {
        if (offer.ItemAmount() > 0 && currencySystem_)
            currencySystem_->AddCurrency(currency, offer.ItemAmount(), true);
    } else if (type == Shop::InfiniteLivesShopOffer::OfferTypeId) {
        // Lives packs are sized in minutes, so an amount of 90 is passed on as 5400.
        if (offer.ItemAmount() > 0 && livesSystem_)
            livesSystem_->StartInfiniteLivesMode(offer.ItemAmount() * 60);
    } else if (type == Shop::NoAdsShopOffer::OfferTypeId) {
        if (iapSystem_)
            iapSystem_->UnlockNoAds(true);
    } else if (type == Shop::PiggyBankShopOffer::OfferTypeId) {
        // The piggy bank pays itself out.
    } else if (type == ShopSystem::ShopOfferBundle::OfferTypeId) {
        // The cast is to a reference, so an offer with the bundle's type text that is not a
        // ShopOfferBundle throws std::bad_cast.
        ReceiveOfferBundleContents(dynamic_cast<const ShopSystem::ShopOfferBundle&>(offer));
    } else {
        throw korvel::Commons::ArgumentOutOfRangeException(
            "Could not process shop offer. Undefined Type: " + type, "offer");
    }
}

void ShopOfferContentHandler::ReceiveOfferBundleContents(const ShopSystem::ShopOfferBundle& bundle) {
    for (const auto& offer : bundle.shopOffers) {
        // A null entry is passed over, and the offers after it are still granted in list order.
        if (offer)
            ReceiveOfferContents(*offer, true);
    }
}

}  // namespace korvel::Plovets::Monetization
