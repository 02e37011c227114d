// The offer kinds' table and the checks of every offer's prices.
#include "game/Monetization/Shop/ShopOfferReader.h"

#include <functional>
#include <map>

#include "commons/shopsystem/ShopOfferBundle.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "game/Monetization/Shop/Offers/BlockPlacerBoosterShopOffer.h"
#include "game/Monetization/Shop/Offers/CoinsShopOffer.h"
#include "game/Monetization/Shop/Offers/FreezeTimeBoosterShopOffer.h"
#include "game/Monetization/Shop/Offers/GoldenHammersShopOffer.h"
#include "game/Monetization/Shop/Offers/HammersShopOffer.h"
#include "game/Monetization/Shop/Offers/InfiniteLivesShopOffer.h"
#include "game/Monetization/Shop/Offers/LetterIndicatorsShopOffer.h"
#include "game/Monetization/Shop/Offers/NoAdsShopOffer.h"
#include "game/Monetization/Shop/Offers/PiggyBankShopOffer.h"
#include "game/Monetization/Shop/Offers/SkipItShopOffer.h"
#include "game/Monetization/Shop/ShopOfferTypes.h"

namespace korvel::Plovets::Monetization::Shop {

namespace ShopSystem = korvel::Commons::ShopSystem;

namespace {

using Make = std::function<std::shared_ptr<ShopSystem::ShopOfferBase>()>;

// Builds shop offers from JSON and stops at the first problem by throwing, so a caller gets the
// complete list or none. ReadFile parses and passes on to FromJson, which calls ReadOffer for each
// list entry; ReadOffer looks up a maker in Table, fills in the fields, runs CheckCosts and calls
// itself for a bundle's contents. The field path grows along the way, as in
// "offers[2].costArray[0]", so that Fail can name the exact place. Kind pairs a class's own type
// text with a function that makes it, which keeps the two from drifting apart.
template <class T>
std::pair<const std::string, Make> Kind() {
    return {T::OfferTypeId, [] { return std::make_shared<T>(); }};
}

// Built once, on the first call. The map sorts by type text, so KnownTypes and the error messages
// list the kinds alphabetically by character code, not in the order written here. Two kinds with
// the same text would leave just the first in the table.
const std::map<std::string, Make>& Table() {
    static const std::map<std::string, Make> table{
        Kind<CoinsShopOffer>(),
        Kind<HammersShopOffer>(),
        Kind<GoldenHammersShopOffer>(),
        Kind<SkipItShopOffer>(),
        Kind<LetterIndicatorsShopOffer>(),
        Kind<BlockPlacerBoosterShopOffer>(),
        Kind<FreezeTimeBoosterShopOffer>(),
        Kind<InfiniteLivesShopOffer>(),
        Kind<NoAdsShopOffer>(),
        Kind<PiggyBankShopOffer>(),
        Kind<ShopSystem::ShopOfferBundle>(),
    };
    return table;
}

// It never returns, and callers rely on that: ReadOffer uses the iterators it has just checked
// without an else branch.
[[noreturn]] void Fail(const std::string& source, const std::string& field,
                       const std::string& problem) {
    throw engine::JsonFieldError("[Settings] " + source + ": field '" + field + "' " + problem,
                                 field, problem);
}

std::string KnownList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Runs after the fields are filled in. An empty costArray passes, and a negative amount is refused
// for every price kind, even those that take no amount.
void CheckCosts(const ShopSystem::ShopOfferBase& offer, const std::string& source,
                const std::string& field) {
    for (std::size_t i = 0; i < offer.costArray.size(); ++i) {
        const auto& cost = offer.costArray[i];
        const std::string at = field + ".costArray[" + std::to_string(i) + "]";
        if (!ShopCostTypes::IsKnown(cost.costType)) {
            std::vector<std::string> known(ShopCostTypes::All.begin(), ShopCostTypes::All.end());
            Fail(source, at + ".costType",
                 "names an unknown price kind '" + cost.costType + "' (known: " +
                     KnownList(known) + ")");
        }
        // The product key is what the payment handler passes to the store, so an IAP price needs
        // one; other kinds may leave it empty.
        if (cost.costType == ShopCostTypes::IAP && cost.optionalIapType.empty())
            Fail(source, at + ".optionalIapType", "is empty for an IAP price");
        if (cost.optionalCostAmount < 0)
            Fail(source, at + ".optionalCostAmount", "must be 0 or more");
    }
    if (offer.itemAmount < 0)
        Fail(source, field + ".itemAmount", "must be 0 or more");
}

// Depth is 0 for an offer in the main list and 1 for one inside a bundle.
std::shared_ptr<ShopSystem::ShopOfferBase> ReadOffer(const nlohmann::json& json,
                                                     const std::string& source,
                                                     const std::string& field, int depth) {
    if (!json.is_object())
        Fail(source, field, "must be an object");
    const auto type = json.find("type");
    // Checked before get<std::string>(), which would otherwise throw the JSON library's own type
    // error, without the file and field.
    if (type == json.end() || !type->is_string())
        Fail(source, field + ".type", "must name the offer's type (" + KnownList(ShopOfferReader::KnownTypes()) + ")");
    const auto kind = Table().find(type->get<std::string>());
    if (kind == Table().end()) {
        Fail(source, field + ".type",
             "names an unknown offer type '" + type->get<std::string>() + "' (known: " +
                 KnownList(ShopOfferReader::KnownTypes()) + ")");
    }
    auto offer = kind->second();
    // Null for every kind but a bundle, so the pointer also serves as the test for one below.
    auto* bundle = dynamic_cast<ShopSystem::ShopOfferBundle*>(offer.get());
    // Works on a copy because the input is const and the keys handled here must be taken out
    // before the field reader runs. On an offer that is not a bundle, "shopOffers" stays in and
    // reaches the reader.
    nlohmann::json fields = json;
    fields.erase("type");
    nlohmann::json contents;
    if (bundle != nullptr && fields.contains("shopOffers")) {
        contents = fields["shopOffers"];
        fields.erase("shopOffers");
    }
    engine::JsonFieldReader(source + " " + field).Read(fields, *offer);
    CheckCosts(*offer, source, field);
    if (bundle != nullptr) {
        // Tested before the contents are read, so the recursion goes no deeper than one level.
        if (depth > 0)
            Fail(source, field + ".type", "cannot be a bundle inside a bundle");
        // Contents stays null when "shopOffers" is absent, so a bundle without the list fails
        // here, while an empty list passes.
        if (!contents.is_array())
            Fail(source, field + ".shopOffers", "must be a list of offers");
        for (std::size_t i = 0; i < contents.size(); ++i) {
            bundle->shopOffers.push_back(ReadOffer(
                contents[i], source, field + ".shopOffers[" + std::to_string(i) + "]", depth + 1));
        }
    }
    return offer;
}

}  // namespace

std::vector<std::string> ShopOfferReader::KnownTypes() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Table())
        names.push_back(name);
    return names;
}

std::shared_ptr<ShopSystem::ShopSystemParameters> ShopOfferReader::FromJson(
    const nlohmann::json& json, const std::string& source) {
    if (!json.is_object())
        throw engine::JsonFieldError("[Settings] " + source + ": must be a JSON object");
    // Keys other than "offers" are refused, so a misspelt one is reported by name.
    for (const auto& item : json.items()) {
        if (item.key() != "offers")
            Fail(source, item.key(), "is not a field of ShopSystemParameters");
    }
    const auto list = json.find("offers");
    if (list == json.end() || !list->is_array())
        Fail(source, "offers", "must be a list");
    auto parameters = std::make_shared<ShopSystem::ShopSystemParameters>();
    for (std::size_t i = 0; i < list->size(); ++i)
        parameters->offers.push_back(
            ReadOffer((*list)[i], source, "offers[" + std::to_string(i) + "]", 0));
    return parameters;
}

std::shared_ptr<ShopSystem::ShopSystemParameters> ShopOfferReader::ReadFile(
    const std::filesystem::path& file) {
    // The path becomes the source that error messages begin with.
    return FromJson(engine::Json::ParseFile(file, "Settings"), file.string());
}

}  // namespace korvel::Plovets::Monetization::Shop
