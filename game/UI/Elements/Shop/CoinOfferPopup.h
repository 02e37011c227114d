// The coin offer popup: the shop's coin packs, for a player short of coins in a level (a
// booster, extra time, a life or the coin counter). A pack bought closes it; a refusal shows
// the shop's reason under the packs. A click on the dim or the close button closes it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/UI/Elements/Shop/ShopOfferPopupPanel.h"
#include "game/UI/Elements/Shop/ShopOfferSection.h"

namespace korvel::Plovets::UI::Elements::Shop {

class CoinOfferPopup final : public ShopOfferPopupPanel {
public:
    static constexpr const char* Type = "Coin";

    engine::Handle<ShopOfferSection> coinOfferPanel;
    // Where the bought coins fly from and to.
    ShopOfferPopupProperty::SpawnerSettings coinSpawnerSettings;

    [[nodiscard]] const char* OfferType() const override { return Type; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void InitializeSection();

    bool isInitialized_ = false;
    engine::Subscription processorInitialized_;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
