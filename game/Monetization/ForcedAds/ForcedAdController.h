// Turns level events, bookstore entry and an idle player into ad opportunities, keeps the banner
// shown or hidden, and runs a 1 s real-time commercial-break loop. Developer switches turn all
// ads, full-screen ads or banners off; the all-ads switch is saved.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "game/Monetization/ForcedAds/ForcedAdControllerParameters.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"
#include "game/Monetization/ForcedAds/PlayerStateController.h"
#include "game/Monetization/ForcedAds/PlovetsAdRuleController.h"
#include "game/Monetization/ForcedAds/PlovetsAdRules.h"

namespace korvel::Plovets::Monetization {

class ForcedAdController final : public IForcedAdController {
public:
    static constexpr int AdSwitchPersistenceKey = 6;
    static constexpr float CommercialBreakInterval = 1.0f;
    using Placement = korvel::Commons::Monetization::AttributionAdPlacementType;

    // Any record other than a ForcedAdControllerParameters leaves the defaults.
    static std::shared_ptr<ForcedAdController> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    ForcedAdController() = default;
    ~ForcedAdController() override;
    ForcedAdController(const ForcedAdController&) = delete;
    ForcedAdController& operator=(const ForcedAdController&) = delete;

    // The game's rule list, by placement / 1000, built over the running game's clock and level
    // number; 7000 and 8000 share the commercial-break rule. skipLevelUsesLeft may be empty.
    [[nodiscard]] std::vector<
        std::shared_ptr<korvel::Commons::Monetization::Data::Rules::AdRuleBase>>
    BuildRules(AdRuleContext context, std::function<bool()> skipLevelUsesLeft);
    // Starts the controller: the saved ads switch is read from the store.
    void Setup(korvel::Commons::Monetization::IMonetizationSystem* monetization,
               std::string* systemLog, std::shared_ptr<PlovetsAdRuleController> ruleController,
               korvel::Commons::Persistence* store, std::function<float()> now,
               std::function<bool()> inputHeld);

    void Update(float deltaTime);
    void EnteredMetaScene();
    void LevelCreated() override;
    void StageCompleted(int stageIndex, bool levelEnded) override;
    void LevelEnded(bool success) override;
    void EnteredStage(int index) override;
    void BlockPlaced(bool isBooster) override;

    bool SwitchAdsState();
    bool SwitchFSState();
    bool SwitchBannerState();
    void ResetCommercialTimer() {
        StopLoop();
        StartLoop();
    }
    [[nodiscard]] bool AdsState() const { return adsActive_; }
    [[nodiscard]] bool BannersActiveInMeta() const {
        return parameters_->bannerAdRule.displayBannerOnMeta;
    }
    [[nodiscard]] const ForcedAdControllerParameters& Parameters() const { return *parameters_; }
    [[nodiscard]] const PlayerStateController* PlayerState() const { return player_.get(); }
    [[nodiscard]] const std::shared_ptr<SharedCooldownChecker>& Shared() const { return shared_; }

private:
    void MarkAdOpportunity(Placement placement, std::function<void(bool)> onDone);
    void UpdateBannerAdState();
    void StartLoop();
    void StopLoop();
    void RegisterLoop();
    void OnLoop(const std::string& id);
    void AppendLog(const std::string& what);

    std::shared_ptr<ForcedAdControllerParameters> parameters_ =
        std::make_shared<ForcedAdControllerParameters>();
    korvel::Commons::Monetization::IMonetizationSystem* monetization_ = nullptr;
    std::string* systemLog_ = nullptr;
    std::shared_ptr<PlovetsAdRuleController> ruleController_;
    korvel::Commons::Persistence* store_ = nullptr;
    std::function<float()> now_;
    std::function<bool()> inputHeld_;
    std::unique_ptr<PlayerStateController> player_;
    std::shared_ptr<SharedCooldownChecker> shared_;
    bool adsActive_ = true;
    bool fsActive_ = true;
    bool bannerActive_ = true;
    std::string expectedLoopId_;
    std::shared_ptr<ForcedAdController*> self_ = std::make_shared<ForcedAdController*>(this);
};

}  // namespace korvel::Plovets::Monetization
