// The UI root's shop: the shop tab's presenter in the navigation bar and the purchase-completed
// popup, made once the monetization feature has its shop.
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"

namespace korvel::Plovets::UI {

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
    completed.resumeStage = [this] {
        if (levelHud_)
            levelHud_->TopIndicators().StageStarted();
        if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager)
            core->LevelManager->PauseLevelTimer(false);
    };
    shopPurchaseCompletedView_ =
        std::make_shared<Views::ShopPurchaseCompletedView>(*root_, std::move(completed));

    Views::ShopView::Services shop;
    shop.shop = moneta->ShopSystem;
    auto* root = root_;
    shop.openInputBlocker = [root] {
        if (root->IsActive(UIElementNames::InputBlockerPanel))
            return;
        auto opened = root->Open(UIElementNames::InputBlockerPanel);
        if (!opened.IsSuccess())
            korvel::Commons::Utility::Debug::DebugWrapper::Log(
                "Input Blocker Panel did not open successfully. Error: " + opened.error().message());
    };
    shop.closeInputBlocker = [root] { root->CloseIfOpen({UIElementNames::InputBlockerPanel}); };
    shop.buttonFeedback = buttonFeedback;
    shop.isTestDevice = [] {
        auto* infra = Init::GameSystems::Infra();
        return infra != nullptr && infra->DeveloperSystem && infra->DeveloperSystem->IsTestDevice();
    };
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
}

}  // namespace korvel::Plovets::UI
