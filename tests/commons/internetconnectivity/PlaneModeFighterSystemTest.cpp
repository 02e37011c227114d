// The connectivity guard's blocker shown and lifted as the network comes and goes.
#include "commons/internetconnectivity/PlaneModeFighterSystem.h"

#include <gtest/gtest.h>

#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/ReachabilityPingService.h"

namespace korvel::Commons::InternetConnectivity {
namespace {

// Runs the connectivity guard against a simulated network and clock, and records the popup calls
// it makes as an ordered list of words. A change to the reachability service is noticed once
// simulated time has passed or a retry is forced. Time reaches the guard through the timer driver,
// while the checker is stepped separately. The rig also counts the lost and regained connection
// callbacks, so popups and callbacks can be compared.
class RecordingBlocker final : public PlaneModeFighterSystem::IUI {
public:
    void SetParameters(const std::shared_ptr<PlaneModeSystemParameters>&) override {}
    void ShowPopup() override { calls.push_back("show"); }
    void HidePopup() override { calls.push_back("hide"); }
    void ShowInGamePopup() override { calls.push_back("show in game"); }
    void HideInGamePopup() override { calls.push_back("hide in game"); }
    void ActOnForcedRetryFailed() override { calls.push_back("retry failed"); }
    std::vector<std::string> calls;
};

class NoAds final : public IapSystem::IIAPSystem {
public:
    bool IsNoAdsEnabled() const override { return owned; }
    bool owned = false;
};

struct GuardRig {
    // Members declared below are already built when this body runs. Reachability is set before the
    // guard exists, and the guard has its UI, checker and shop before a test calls Begin.
    explicit GuardRig(bool online, bool enabled = true) {
        reachability->SetReachable(online);
        auto parameters = std::make_shared<PlaneModeSystemParameters>();
        parameters->planeModeEnabled = enabled;
        parameters->CheckConnectionInterval = 10.0f;
        parameters->AutoReconnectInterval = 3.0f;
        guard = PlaneModeFighterSystem::Create(parameters);
        guard->SetUI(&blocker);
        guard->Setup(checker, iap);
        guard->RegisterGameConnectionCallbacks([this] { ++lost; }, [this] { ++back; });
    }
    // Advances in tenths of a second, adding 0.5 before the cast so that a product just under a
    // whole number is not cut short: 4.0 gives 40.5 and thus 40 steps. Time moves first, so driver
    // and checker see the same instant.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            realTime += 0.1;
            driver.Update({0.1f, realTime, ++frame});
            checker->Step();
        }
    }
    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    Utility::Timer::SupportTimerUtility driver{clock, 0.0, 1};
    std::shared_ptr<engine::DesktopReachabilityService> reachability =
        std::make_shared<engine::DesktopReachabilityService>(true);
    double realTime = 0.0;
    int frame = 0;
    std::shared_ptr<InternetConnectionChecker> checker =
        std::make_shared<InternetConnectionChecker>(
            reachability, std::make_shared<engine::ReachabilityPingService>(reachability),
            [this] { return realTime; });
    std::shared_ptr<NoAds> iap = std::make_shared<NoAds>();
    RecordingBlocker blocker;
    // Declared after the blocker, whose plain address it was given, so the rig lets go of the
    // guard first.
    std::shared_ptr<PlaneModeFighterSystem> guard;
    int lost = 0;
    int back = 0;
};

TEST(PlaneModeFighterSystemTest, BlockerIsShownOfflineAndLiftedWhenTheNetworkReturns) {
    GuardRig rig(false);
    rig.guard->Begin();
    EXPECT_EQ(rig.blocker.calls, std::vector<std::string>{"show"});
    // Four seconds cover the 3 second reconnect interval; a failed attempt must not show the popup
    // again.
    rig.Seconds(4.0f);
    EXPECT_EQ(rig.blocker.calls, std::vector<std::string>{"show"});
    rig.reachability->SetReachable(true);
    rig.Seconds(4.0f);
    EXPECT_EQ(rig.blocker.calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(rig.guard->CurrentState(), PlaneModeFighterSystem::State::ContinuousRun);
    // The game started offline, so no connection was lost, yet the first one gained is still
    // reported.
    EXPECT_EQ(rig.lost, 0);
    EXPECT_EQ(rig.back, 1);

    rig.reachability->SetReachable(false);
    // Eleven seconds pass the 10 second check interval. The guard is in its continuous run by now,
    // so the in-game popup appears instead of the first one.
    rig.Seconds(11.0f);
    EXPECT_EQ(rig.blocker.calls, (std::vector<std::string>{"show", "hide", "show in game"}));
    EXPECT_EQ(rig.lost, 1);
    // The failure is recorded before ForceRetry returns, without a step in between.
    rig.guard->ForceRetry();
    EXPECT_EQ(rig.blocker.calls.back(), "retry failed");
    rig.reachability->SetReachable(true);
    rig.Seconds(4.0f);
    EXPECT_EQ(rig.blocker.calls.back(), "hide in game");
    EXPECT_EQ(rig.back, 2);
}

TEST(PlaneModeFighterSystemTest, NoAdsOwnerIsNeverBlockedAndADisabledGuardNeverAsks) {
    {
        GuardRig owner(false);
        owner.iap->owned = true;
        owner.guard->Begin();
        // An owner's Begin hides both popups although neither was shown, and the list stays at two
        // entries afterwards.
        EXPECT_EQ(owner.blocker.calls, (std::vector<std::string>{"hide", "hide in game"}));
        owner.Seconds(10.0f);
        EXPECT_EQ(owner.blocker.calls.size(), 2u);
    }
    GuardRig disabled(false, false);
    disabled.guard->Begin();
    disabled.Seconds(10.0f);
    EXPECT_TRUE(disabled.blocker.calls.empty());
    EXPECT_EQ(disabled.guard->CurrentState(), PlaneModeFighterSystem::State::Idle);
}

}  // namespace
}  // namespace korvel::Commons::InternetConnectivity
