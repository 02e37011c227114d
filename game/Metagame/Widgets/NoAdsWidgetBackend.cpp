// When the no-ads widget shows.
#include "game/Metagame/Widgets/NoAdsWidgetBackend.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Metagame {

// Decides whether the right bar offers the no-ads widget, running the same check after each level
// result, when the purchase system has initialised and after each purchase. The check asks about
// ownership first, then the level, then the setting. The purchase system may be null: level
// results are then the only trigger subscribed here, and ownership is not tested.
NoAdsWidgetBackend::NoAdsWidgetBackend(
    std::weak_ptr<IWidgetSystem> widgetSystem,
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
    Monetization::BannerAdRule::Settings bannerAdRule, bool createNoAdsWidgetOnHome)
    : widgetSystem_(std::move(widgetSystem)),
      iapSystem_(std::move(iapSystem)),
      bannerAdRule_(bannerAdRule),
      createNoAdsWidgetOnHome_(createNoAdsWidgetOnHome) {
    levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
        [this](const CoreGameplay::LevelParameters& level,
               const CoreGameplay::LevelResultParameters&) { CheckNoAdsWidget(level.levelIndex); });
    if (iapSystem_) {
        iapInitialized_ = iapSystem_->OnSystemInitialized.SubscribeScoped(
            [this](bool success) { OnIAPSystemInitialized(success); });
        productPurchased_ = iapSystem_->OnProductPurchased.SubscribeScoped(
            [this](const std::string& iapType) { OnIAPProductPurchased(iapType); });
    }
}

void NoAdsWidgetBackend::OnIAPSystemInitialized(bool) { CheckNoAdsWidget(std::nullopt); }

void NoAdsWidgetBackend::OnIAPProductPurchased(const std::string&) {
    CheckNoAdsWidget(std::nullopt);
}

void NoAdsWidgetBackend::CheckNoAdsWidget(std::optional<int> levelIndex) {
    auto widgets = widgetSystem_.lock();
    if (!widgets)
        return;
    // Ownership comes first, so once no-ads is owned neither the level nor the setting can bring
    // the widget back.
    if (iapSystem_ && iapSystem_->IsNoAdsEnabled()) {
        widgets->HideWidget(WidgetType::NoAds, WidgetTarget::RightBar);
        return;
    }
    // The index counts from zero and the setting from one. With a minimum of 5, index 3 gives 4
    // and hides the widget, while index 4 gives 5 and passes. Without a level this gate is
    // skipped.
    if (levelIndex && *levelIndex + 1 < bannerAdRule_.minLevelAllowedToDisplayAd) {
        widgets->HideWidget(WidgetType::NoAds, WidgetTarget::RightBar);
        return;
    }
    if (createNoAdsWidgetOnHome_)
        widgets->CreateWidget(WidgetType::NoAds, WidgetTarget::RightBar, nullptr);
}

}  // namespace korvel::Plovets::Metagame
