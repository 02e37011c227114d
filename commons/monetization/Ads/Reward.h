// What a rewarded video grants, as the network reports it.
#pragma once

#include <string>

namespace korvel::Commons::Monetization::Ads {

struct Reward {
    std::string name;
    int amount = 0;

    [[nodiscard]] std::string ToString() const {
        return "Reward-> " + name + " [" + std::to_string(amount) + "]";
    }
};

}  // namespace korvel::Commons::Monetization::Ads
