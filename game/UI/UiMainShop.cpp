// The UI root's shop: the coin and no-ads offer popups' presenter, made with the UI, and the
// shop tab's presenter in the navigation bar and the purchase-completed popup, made once the
// monetization feature has its shop (the offer popups get the shop then).
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"

namespace korvel::Plovets::UI {

namespace {

// Answers false while the infrastructure feature or its developer system is absent. The lookup
// happens on each call, so the presenters given this function get the current answer, not the one
// from when they were built.
bool IsTestDevice() {
    auto* infra = Init::GameSystems::Infra();
    return infra != nullptr && infra->DeveloperSystem && infra->DeveloperSystem->IsTestDevice();
}

}  // namespace

// Needs root_ set, and has to run before AttachShop gets past its guard, because that method calls
// into shopOfferPopupView_ without a null check.
void UiMain::InitializeShopOfferPopupView() {
    Views::ShopOfferPopupView::Services services;
    services.isTestDevice = IsTestDevice;
    if (auto* infra = Init::GameSystems::Infra()) {
        services.haptics = infra->HapticSystem;
        services.timers = infra->TimerSystem;
    }
    // The callback holds the level manager weakly, so the popup does not keep it alive, and a call
    // after it is gone does nothing. With no manager at this point, pauseLevelTimer stays unset.
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        services.pauseLevelTimer = [level](bool pause) {
            if (auto manager = level.lock())
                manager->PauseLevelTimer(pause);
        };
    }
    shopOfferPopupView_ = std::make_shared<Views::ShopOfferPopupView>(*root_, std::move(services));
    shopNavigationRelay_ = std::make_shared<Views::ShopNavigationRelay>();
    // In a level's scene the navigation bar is gone: a player short of coins gets the coin offer.
    shopNavigationRelay_->SetTarget([this](const std::string& currencyId) {
        // Tested on each request, not when the target is set. In a level the requested currency is
        // ignored and the coin panel opens; outside one it picks the shop section. Without a
        // navigation bar the request is dropped.
        if (inLevel_)
            shopOfferPopupView_->OpenPanel("Coin");
        else if (navigation_)
            navigation_->OpenSpecificSectionInShopPanel(currencyId);
    });
}

// Can be called repeatedly: it returns without effect until the shop and the navigation bar both
// exist, and again once shopView_ is set, so the listeners below are registered a single time.
void UiMain::AttachShop() {
    auto* moneta = Init::GameSystems::Moneta();
    if (shopView_ || root_ == nullptr || moneta == nullptr || !moneta->ShopSystem || !navigation_)
        return;
    auto buttonFeedback = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    Views::ShopPurchaseCompletedView::Services completed;
    completed.buttonFeedback = buttonFeedback;
    // Puts the top indicators back into their started stage, then lets the level timer run again.
    // Both are looked up when the popup calls this, and whichever is absent is skipped.
    completed.resumeStage = [this] {
        if (levelHud_)
            levelHud_->TopIndicators().StageStarted();
        if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager)
            core->LevelManager->PauseLevelTimer(false);
    };
    // Made before the shop tab's presenter because both that presenter and the offer popups
    // receive it in their Initialize calls.
    shopPurchaseCompletedView_ =
        std::make_shared<Views::ShopPurchaseCompletedView>(*root_, std::move(completed));

    Views::ShopView::Services shop;
    shop.shop = moneta->ShopSystem;
    shop.inputBlocker = inputBlockerView_;
    shop.buttonFeedback = buttonFeedback;
    shop.isTestDevice = IsTestDevice;
    // Held weakly so the shop view does not own the purchase system. If the system is missing or
    // already destroyed, lock() gives null and no-ads counts as not enabled.
    std::weak_ptr<korvel::Commons::IapSystem::IAPSystem> iap = moneta->IAPSystem;
    shop.isNoAdsEnabled = [iap] {
        auto system = iap.lock();
        return system && system->IsNoAdsEnabled();
    };
    shopView_ = std::make_shared<Views::ShopView>(*root_, std::move(shop));
    shopView_->Initialize(feedback_, shopPurchaseCompletedView_, nullptr);
    if (moneta->IAPSystem)
        moneta->IAPSystem->RegisterPurchaseListener(shopView_);
    navigation_->SetShopView(shopView_);

    // The popup presenter already exists; this hands it what was not ready then. The indicators
    // handle is null when the level HUD has not been built.
    shopOfferPopupView_->Initialize(feedback_, inputBlockerView_,
                                    levelHud_ ? levelHud_->TopIndicatorsHandle() : nullptr,
                                    shopPurchaseCompletedView_, moneta->ShopSystem);
    if (moneta->IAPSystem)
        moneta->IAPSystem->RegisterPurchaseListener(shopOfferPopupView_);
}

}  // namespace korvel::Plovets::UI
