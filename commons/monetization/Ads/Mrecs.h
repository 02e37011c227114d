// The MREC handler: a failed MREC load is only dropped; it does not restart the ad system.
#pragma once

#include "commons/monetization/Ads/AdDisplays.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "commons/monetization/Ads/PersistentAdsBase.h"

namespace korvel::Commons::Monetization::Ads {

// Supplies the MREC side of PersistentAdsBase, which decides when to load, show and hide, while
// this class says which server call and which AdEvents trigger that means. Endpoint events take
// the opposite way: load results go to the base, and the rest are only logged.
class Mrecs final : public PersistentAdsBase<MrecContext, IMrecAd>, public IMrecEventListener {
public:
    // Handed to the base as the limit for a load; when it runs out, the base forgets the attempt
    // and starts the chain again. Banners use a shorter limit of 45 seconds.
    static constexpr float LoadTimeoutSeconds = 120.0f;

    Mrecs(IMrecServer& server, std::vector<std::string> units)
        : PersistentAdsBase(std::move(units), LoadTimeoutSeconds), server_(server) {}

    [[nodiscard]] std::string SysName() const override { return "MREC"; }
    // Used from the next load request on; a view created earlier keeps its old position and
    // refresh rate.
    void SetMrecSettings(int mrecRefreshRate, const MrecContext& context) override {
        Settings(mrecRefreshRate, context);
    }

    void OnMrecAdLoadFailedEvent(const std::string& unit, int errorCode) override {
        HandleLoadFailed(unit, errorCode);
    }
    void OnMrecAdLoadedEvent(const std::string& unit) override { HandleLoaded(unit); }
    void OnMrecAdExpandedEvent(const std::string&) override { Log("Ad expanded"); }
    void OnMrecAdCollapsedEvent(const std::string&) override { Log("Ad collapsed"); }
    void OnMrecAdClickedEvent(const std::string&) override { Log("Mrec clicked"); }

protected:
    void RequestLoad(const std::string& unit, const MrecContext& context,
                     int refreshRate) override {
        server_.LoadMrec(unit, context, refreshRate);
    }
    void RequestShow(const std::string& unit) override { server_.ShowMrec(unit); }
    void RequestHide(const std::string& unit) override { server_.HideMrec(unit); }
    void RaiseShown() override { AdEvents::TriggerMrecShown(); }
    void RaiseHidden() override { AdEvents::TriggerMrecHidden(); }
    // Empty because HandleLoadFailed has already dropped the pending show and the buffering mark.
    // The unit is requested again when something next starts the chain.
    void OnLoadFailure() override {}

private:
    // Borrowed, so the server has to outlive this handler.
    IMrecServer& server_;
};

}  // namespace korvel::Commons::Monetization::Ads
