// Settings record of the shop's pack sizes and bundle unlock levels, which the remote settings
// may replace: lists of (offer id, amount) per pack kind and of (offer id, unlock level) for
// the bundles. The shop's own record is joined to it when the shop is built.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/shopsystem/ShopSystemParameters.h"
#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Monetization {

struct ShopOfferBaseRemoteData {
    std::string id;
    int amount = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("amount", amount);
    }
    // A pack of nothing, or of a debt, would take the player's money for it.
    [[nodiscard]] std::optional<engine::FieldProblem> CheckFields() const {
        if (id.empty())
            return engine::FieldProblem{"id", "is empty"};
        if (amount <= 0)
            return engine::FieldProblem{"amount",
                                        "must be more than 0, not " + std::to_string(amount)};
        return std::nullopt;
    }
};

struct ShopOfferBaseRemoteDataContainer {
    std::vector<ShopOfferBaseRemoteData> data;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }
};

struct BundleOfferRemoteData {
    std::string id;
    int unlockLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("unlockLevel", unlockLevel);
    }
    [[nodiscard]] std::optional<engine::FieldProblem> CheckFields() const {
        if (id.empty())
            return engine::FieldProblem{"id", "is empty"};
        if (unlockLevel < 0)
            return engine::FieldProblem{"unlockLevel", "must be 0 or more, not " +
                                                           std::to_string(unlockLevel)};
        return std::nullopt;
    }
};

struct BundleOfferRemoteDataContainer {
    std::vector<BundleOfferRemoteData> data;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }
};

class ShopRemoteSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.ShopRemoteSystemParameters";

    // Not read from this record's file: the shop's record, joined at start.
    std::shared_ptr<korvel::Commons::ShopSystem::ShopSystemParameters> shopSystemParameters;
    BundleOfferRemoteDataContainer bundleOffersData;
    ShopOfferBaseRemoteDataContainer coinOffersData;
    ShopOfferBaseRemoteDataContainer hammerOffersData;
    ShopOfferBaseRemoteDataContainer skipItOffersData;
    ShopOfferBaseRemoteDataContainer infiniteLivesOffersData;

    template <class V>
    void Fields(V& v) {
        v("bundleOffersData", bundleOffersData);
        v("coinOffersData", coinOffersData);
        v("hammerOffersData", hammerOffersData);
        v("skipItOffersData", skipItOffersData);
        v("infiniteLivesOffersData", infiniteLivesOffersData);
    }
};

}  // namespace korvel::Plovets::Monetization
