// The ad system over the real endpoint and the desktop network with no load delay, stepped in
// frames of 0.2 s of game and real time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/internetconnectivity/InternetConnectionChecker.h"
#include "commons/monetization/Ads/Ads.h"
#include "commons/monetization/Ads/MaxAdServingEndpoint.h"
#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/ReachabilityPingService.h"

namespace korvel::Commons::Monetization::Ads::Testing {

// Builds the ad system with its real endpoint over a simulated network and moves it by hand, frame
// by frame, so tests need not wait for real time. The recorders take the place of analytics and
// audio and only note what they were told. The rig wires the parts together in its constructor;
// after that, Frame advances both clocks and lets timers, connection check, network and ads act in
// turn. Its callbacks capture the rig itself, so it has to stay where it was built.
class RecordingTracker final : public IAdAnalyticsTracker {
public:
    // Keeps the name alone and drops the number and the parameters, so tests can check only which
    // events were sent and how often.
    void SendEvent(int, const std::string& name, const std::map<std::string, int>&) override {
        events.push_back(name);
    }
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) {
            n += e == name ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> events;
};

// Counts the switches instead of acting on them: after a finished video, off and on should match.
// The mute and state calls do nothing.
class CountingAudio final : public Audio::IAudioSystem {
public:
    void DeactivateAudioSystem() override { ++off; }
    void ReactivateAudioSystem() override { ++on; }
    [[nodiscard]] bool IsSfxMuted() const override { return false; }
    void SetIsSfxMuted(bool) override {}
    [[nodiscard]] bool IsBgmMuted() const override { return false; }
    void SetIsBgmMuted(bool) override {}
    void ResetSystem() override {}
    void SfxStateToggle() override {}
    void SetSfxState(bool) override {}
    void BgmStateToggle() override {}
    void SetBgmState(bool) override {}
    int off = 0;
    int on = 0;
};

struct AdTestRig {
    explicit AdTestRig(bool online = true, std::vector<std::string> mrecUnits = {"mrec"})
        : reachability(std::make_shared<engine::DesktopReachabilityService>(online)) {
        // Set before the Ads object exists, so that its first loads already run without delay.
        mediation->SetSettings({0.0f, false, false, false});
        // The checker reads real time while Ads below reads game time; Frame moves both by the
        // same step.
        checker = std::make_shared<InternetConnectivity::InternetConnectionChecker>(
            reachability, std::make_shared<engine::ReachabilityPingService>(reachability),
            [this] { return realTime; });
        endpoint = std::make_shared<MaxAdServingEndpoint>(mediation, "key");
        ads = std::make_unique<Ads>(
            endpoint, audio, std::vector<std::string>{"banner"}, std::vector<std::string>{"inter"},
            std::vector<std::string>{"rewarded"}, std::move(mrecUnits),
            [this](bool up) { status.push_back(up); }, checker, [this] { return gameTime; });
        // Keeps only the name of the new state: a line ending in "to:Ready" adds "Ready", and
        // lines without the prefix are ignored.
        ads->SetLogger([this](const std::string& line) {
            const std::string prefix = "*Ad_System state changed to:";
            if (line.rfind(prefix, 0) == 0) {
                states.push_back(line.substr(prefix.size()));
            }
        });
    }

    // The order matters: time moves first, so timers and checks see the new moment, and the ads
    // come last, so they act in the same frame on what the checker and the network reported.
    // Without pumpNetwork, replies and loads stay pending, which imitates a silent endpoint.
    void Frame(bool pumpNetwork = true) {
        gameTime += 0.2f;
        realTime += 0.2;
        driver.Update({0.2f, realTime, ++frame});
        checker->Step();
        if (pumpNetwork) {
            mediation->Update(0.2f);
        }
        ads->UpdateFrame();
    }
    void Frames(int n, bool pumpNetwork = true) {
        for (int i = 0; i < n; ++i) {
            Frame(pumpNetwork);
        }
    }
    // Two seconds of frames, enough to reach Ready when online and with no load delay.
    void BringUp() { Frames(10); }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // Built from clock, so it has to stay declared after it.
    Utility::Timer::SupportTimerUtility driver{clock, 0.0, 1};
    std::shared_ptr<engine::DesktopReachabilityService> reachability;
    std::shared_ptr<engine::DesktopAdMediationService> mediation =
        std::make_shared<engine::DesktopAdMediationService>();
    std::shared_ptr<InternetConnectivity::InternetConnectionChecker> checker;
    std::shared_ptr<MaxAdServingEndpoint> endpoint;
    std::shared_ptr<CountingAudio> audio = std::make_shared<CountingAudio>();
    std::unique_ptr<Ads> ads;
    std::vector<bool> status;
    std::vector<std::string> states;
    float gameTime = 0.0f;
    double realTime = 0.0;
    int frame = 0;
};

}  // namespace korvel::Commons::Monetization::Ads::Testing
