// The no-ads offer popup, opened from the banner's no-ads button: the shop's no-ads tile with
// its store price, and a no-thanks button that shows only a set delay (game time) after the
// popup opened. A purchase closes it; a refusal shows the shop's reason. A click on the dim
// or the no-thanks button closes it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"
#include "game/UI/Elements/Shop/ShopOfferPopupPanel.h"

namespace korvel::Plovets::UI::Elements::Shop {

class NoAdsOfferPopup final : public ShopOfferPopupPanel {
public:
    static constexpr const char* Type = "NoAds";

    engine::Handle<ShopOfferDisplayElement> noAdsDisplayElement;
    engine::Handle<engine::GameObject> noThanksButton;
    // Seconds of game time before the no-thanks button shows.
    float noThanksButtonDelay = 2.0f;

    [[nodiscard]] const char* OfferType() const override { return Type; }
    void ClosePanelCommand() override;
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] bool IsNoThanksShown() const;
    [[nodiscard]] const std::string& NoThanksTimer() const { return noThanksTimer_; }

protected:
    void OnOpened() override;
    void OnClosed() override;
    void PurchaseSucceeded() override { ShowNoThanks(false); }

private:
    void InitializeTile();
    void StartNoThanksTimer();
    void CancelNoThanksTimer();
    void ShowNoThanks(bool shown);

    std::string noThanksTimer_;
    bool initialized_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
