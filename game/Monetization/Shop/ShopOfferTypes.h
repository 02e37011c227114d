// The type texts of the game's shop offers and the price kinds its shop takes.
#pragma once

#include <array>
#include <string_view>

namespace korvel::Plovets::Monetization::Shop {

struct ShopCostTypes {
    static constexpr const char* Free = "Free";
    static constexpr const char* IAP = "IAP";
    static constexpr const char* RV = "RV";
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Coin = "Coin";
    static constexpr std::array<std::string_view, 5> All{Free, IAP, RV, Gem, Coin};

    [[nodiscard]] static bool IsKnown(std::string_view type) {
        for (auto known : All) {
            if (known == type)
                return true;
        }
        return false;
    }
};

}  // namespace korvel::Plovets::Monetization::Shop
