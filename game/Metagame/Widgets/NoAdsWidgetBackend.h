// The no-ads widget's back end: it shows the offer on the right bar unless no-ads is owned,
// hides it after a level too early for banners, and shows it again at start-up and after a
// purchase.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/iapsystem/IIAPSystem.h"
#include "engine/core/Event.h"
#include "game/Metagame/Widgets/IWidgetBackend.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"
#include "game/Monetization/ForcedAds/PlovetsAdRules.h"

namespace korvel::Plovets::Metagame {

class NoAdsWidgetBackend final : public IWidgetBackend {
public:
    // Hears the purchase system's start and deliveries and every level result from
    // construction on.
    NoAdsWidgetBackend(std::weak_ptr<IWidgetSystem> widgetSystem,
                       std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
                       Monetization::BannerAdRule::Settings bannerAdRule,
                       bool createNoAdsWidgetOnHome);

    [[nodiscard]] WidgetType Type() const override { return WidgetType::NoAds; }

    // The purchase system's start (whatever its result) and each product it delivers.
    void OnIAPSystemInitialized(bool success);
    void OnIAPProductPurchased(const std::string& iapType);
    // levelIndex: the level just resulted, when there is one.
    void CheckNoAdsWidget(std::optional<int> levelIndex);

private:
    std::weak_ptr<IWidgetSystem> widgetSystem_;
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    Monetization::BannerAdRule::Settings bannerAdRule_;
    bool createNoAdsWidgetOnHome_;
    engine::Subscription levelResulted_;
    engine::Subscription iapInitialized_;
    engine::Subscription productPurchased_;
};

}  // namespace korvel::Plovets::Metagame
