// Reads the shop's settings record: each offer is made as the class its "type" names, through
// a closed table of the game's offer kinds (a type outside it is refused, nothing is made from
// a name read from the file). Every price is checked here too: an unknown price kind, an IAP
// price without its product, or a negative amount stops the start naming the file and field.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/shopsystem/ShopSystemParameters.h"

namespace korvel::Plovets::Monetization::Shop {

class ShopOfferReader {
public:
    static constexpr const char* SettingsFile = "ShopSystemParameters.json";

    [[nodiscard]] static std::shared_ptr<korvel::Commons::ShopSystem::ShopSystemParameters>
    FromJson(const nlohmann::json& json, const std::string& source);
    [[nodiscard]] static std::shared_ptr<korvel::Commons::ShopSystem::ShopSystemParameters>
    ReadFile(const std::filesystem::path& file);
    // The type texts the table knows, in its order.
    [[nodiscard]] static std::vector<std::string> KnownTypes();
};

}  // namespace korvel::Plovets::Monetization::Shop
