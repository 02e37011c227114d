// Settings record of the shop. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::ShopSystem {

class ShopSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.ShopSystem.ShopSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::ShopSystem
