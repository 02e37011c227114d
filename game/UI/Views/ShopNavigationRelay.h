// Where the lives popup and the top bar send a player short of a currency: the UI root
// decides (the shop tab at that currency's section in the bookstore, the coin offer popup in
// a level, where the navigation bar is gone). Nothing happens until it is told where.
#pragma once

#include <functional>
#include <string>

#include "game/UI/Views/IShopNavigation.h"

namespace korvel::Plovets::UI::Views {

class ShopNavigationRelay final : public IShopNavigation {
public:
    using Target = std::function<void(const std::string& currencyId)>;

    void SetTarget(Target target) { target_ = std::move(target); }
    void OpenSpecificSectionInShopPanel(const std::string& currencyId) override {
        if (target_)
            target_(currencyId);
    }

private:
    Target target_;
};

}  // namespace korvel::Plovets::UI::Views
