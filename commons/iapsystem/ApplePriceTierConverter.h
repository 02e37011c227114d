// The US-dollar price of an app-store price tier.
#pragma once

namespace korvel::Commons::IapSystem {

class ApplePriceTierConverter {
public:
    // 0 for tier 0 and for a tier past the table.
    [[nodiscard]] static double GetPrice(int priceTier);
};

}  // namespace korvel::Commons::IapSystem
