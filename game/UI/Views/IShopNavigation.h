// What the lives and top-bar views need of the navigation bar: the shop tab
// opened at one currency's section ("coin").
#pragma once

#include <string>

namespace korvel::Plovets::UI::Views {

class IShopNavigation {
public:
    virtual ~IShopNavigation() = default;
    virtual void OpenSpecificSectionInShopPanel(const std::string& currencyId) = 0;
};

}  // namespace korvel::Plovets::UI::Views
