// Settings record of the shop's remote offer data. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Monetization {

class ShopRemoteSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.ShopRemoteSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Monetization
