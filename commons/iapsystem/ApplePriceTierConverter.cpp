// The tier table, built on first use.
#include "commons/iapsystem/ApplePriceTierConverter.h"

#include <vector>

namespace korvel::Commons::IapSystem {

namespace {

std::vector<double> BuildTable() {
    std::vector<double> table{0.0};
    for (int i = 0; i < 50; ++i)
        table.push_back(0.99 + i);  // tiers 1 to 50
    for (int i = 0; i < 10; ++i)
        table.push_back(54.99 + 5.0 * i);  // tiers 51 to 60
    // Tiers 61 to 77 climb by ten, with 124.99 and 174.99 set in between.
    double price = 109.99;
    for (int tier = 61; tier <= 77; ++tier) {
        if (tier == 63) {
            table.push_back(124.99);
        } else if (tier == 69) {
            table.push_back(174.99);
        } else {
            table.push_back(price);
            price += 10.0;
        }
    }
    for (int i = 0; i < 5; ++i)
        table.push_back(299.99 + 50.0 * i);  // tiers 78 to 82
    for (int i = 0; i < 5; ++i)
        table.push_back(599.99 + 100.0 * i);  // tiers 83 to 87
    return table;
}

}  // namespace

double ApplePriceTierConverter::GetPrice(int priceTier) {
    static const std::vector<double> table = BuildTable();
    if (priceTier < 0 || static_cast<std::size_t>(priceTier) >= table.size())
        return 0.0;
    return table[static_cast<std::size_t>(priceTier)];
}

}  // namespace korvel::Commons::IapSystem
