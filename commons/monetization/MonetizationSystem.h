// The one entry through which the game asks for ads: each opportunity is checked against its
// placement's rule, shown through the placement processor and answered exactly once. It keeps
// the saved display counters, reports ad starts, watched ads and revenue, hides persistent ads
// and runs an optional commercial-break loop of its own. As a purchase listener it takes the
// banner down the moment no-ads is bought or forced on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/monetization/AdPlacementProcessor.h"
#include "commons/monetization/AdRuleEnforcer.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/monetization/MonetizationParameters.h"
#include "commons/monetization/MonetizationPluginManager.h"

namespace korvel::Commons::Monetization {

class MonetizationSystem final : public IMonetizationSystem,
                                 public IapSystem::IIAPPurchaseListener {
public:
    static constexpr float CommercialBreakInterval = 1.0f;

    // The plug-ins every build knows by name.
    [[nodiscard]] static MonetizationPluginManager::FactoryTable DefaultPlugins();
    // Throws std::runtime_error for a record that is no MonetizationParameters or names an
    // unknown plug-in.
    static std::shared_ptr<MonetizationSystem> Create(
        const std::shared_ptr<ISystemParameters>& record,
        const MonetizationPluginManager::FactoryTable& plugins = DefaultPlugins());
    explicit MonetizationSystem(std::shared_ptr<MonetizationParameters> parameters,
                                const MonetizationPluginManager::FactoryTable& plugins);
    ~MonetizationSystem() override;
    MonetizationSystem(const MonetizationSystem&) = delete;
    MonetizationSystem& operator=(const MonetizationSystem&) = delete;

    // record is the saved counters (the caller takes it from the save store).
    void Initialize(IMonetizationAnalytics* monetizationAnalytics,
                    Support::ISupportSystem* attributionSupport, IAdSupport* adSupport,
                    std::shared_ptr<IGameSpecificAdRuleController> adRuleController,
                    std::shared_ptr<MonetizationPersistence> record);
    void AttachUI(IUiEndpoint* ui, int& seconds, float& multiplier);
    // The rule list by placement / 1000, when the game builds its rules itself; before
    // Initialize.
    void SetAdRules(std::vector<std::shared_ptr<Data::Rules::AdRuleBase>> rules) {
        parameters_ = std::make_shared<MonetizationParameters>(*parameters_);
        parameters_->ruleSettings.adRules = std::move(rules);
    }
    [[nodiscard]] int GetAdDisplayCount(AttributionAdPlacementType placement) const;
    [[nodiscard]] int GetAdRevenuePaidCount(AttributionAdPlacementType placement) const;
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] const MonetizationParameters& Parameters() const { return *parameters_; }

    void MarkAdOpportunity(AttributionAdPlacementType placement,
                           std::function<void(bool)> onDone) override;
    void MarkPersistentDisplayAdDisplayState(AttributionAdPlacementType placement,
                                             bool hasSucceeded) override;
    void MarkPersistentAdShouldHide(AttributionAdPlacementType placement) override;
    bool IsPlacementAvailable(AttributionAdPlacementType placement) override;
    void StartCommercialBreakTimer() override;
    void StopCommercialBreakTimer() override;

    // The purchase system's news; the forced-ads switch is the purchase system's own, read
    // nowhere else.
    void OnIAPPurchased(const std::string& iapType,
                        IapSystem::ProductActivationType activationType) override {
        (void)iapType;
        (void)activationType;
    }
    void OnNoAdsUnlocked() override {
        MarkPersistentAdShouldHide(AttributionAdPlacementType::Banner);
    }
    void OnForcedAdsStateChanged(IapSystem::ForcedAdsState state) override {
        if (state == IapSystem::ForcedAdsState::ForceNoAds) {
            MarkPersistentAdShouldHide(AttributionAdPlacementType::Banner);
        }
    }

private:
    void OnAdRevenuePaid(AttributionAdPlacementType placement);
    void RegisterCommercialBreak();

    std::shared_ptr<MonetizationParameters> parameters_;
    MonetizationPluginManager plugins_;
    IAdSupport* adSupport_ = nullptr;
    IMonetizationAnalytics* analytics_ = nullptr;
    std::shared_ptr<MonetizationPersistence> record_;
    std::unique_ptr<AdRuleEnforcer> enforcer_;
    std::unique_ptr<AdPlacementProcessor> processor_;
    IUiEndpoint* ui_ = nullptr;
    std::string expectedBreakId_;
    bool initialized_ = false;
    engine::Subscription connected_;
    engine::Subscription availability_;
    std::shared_ptr<MonetizationSystem*> self_ = std::make_shared<MonetizationSystem*>(this);
};

}  // namespace korvel::Commons::Monetization
