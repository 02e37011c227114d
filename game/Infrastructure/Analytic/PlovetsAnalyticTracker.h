// Stand-in for the game's analytics hub: it is wired at start-up with its
// sink and the systems it reads, owns the core and meta sub-trackers, and
// takes the booster and lives reports, but sends no event yet.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/analytics/Analytics.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "game/CoreGameplay/Systems/Boosters/IBoosterSystemAnalytics.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LivesSystem/ILivesSystemAnalytics.h"
#include "game/Infrastructure/Analytic/CoreAnalytics.h"
#include "game/Infrastructure/Analytic/MetaAnalytics.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Infrastructure/Analytic/UIAnalytics.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"
#include "game/UI/PlovetsUiInitializer.h"

namespace korvel::Plovets::UI {
class ViewInitializerBase;
}

namespace korvel::Plovets::Infrastructure::GameplayRecording {
class IGameplayRecorder;
}

namespace korvel::Plovets::Infrastructure::Analytic {

class PlovetsAnalyticTracker final
    : public CoreGameplay::Systems::Boosters::IBoosterSystemAnalytics,
      public CoreGameplay::Systems::LivesSystem::ILivesSystemAnalytics {
public:
    static std::shared_ptr<PlovetsAnalyticTracker> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto tracker = std::make_shared<PlovetsAnalyticTracker>();
        tracker->parameters_ = std::dynamic_pointer_cast<PlovetsAnalyticSystemParameters>(record);
        return tracker;
    }
    PlovetsAnalyticTracker() = default;
    PlovetsAnalyticTracker(const PlovetsAnalyticTracker&) = delete;
    PlovetsAnalyticTracker& operator=(const PlovetsAnalyticTracker&) = delete;

    void Initialize(
        std::shared_ptr<korvel::Commons::Analytics::Analytics> analytics,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<const ISettingsHolder> settingsHolder,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
            activityTracker,
        std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        UI::ViewInitializerBase* viewInitializer) {
        analytics_ = std::move(analytics);
        (void)levelIndexProvider;
        (void)settingsHolder;
        (void)activityTracker;
        (void)gameplayRecorder;
        (void)currencySystem;
        // The panel reports hear the screen framework the UI initializer made.
        if (auto* ui = dynamic_cast<UI::PlovetsUiInitializer*>(viewInitializer);
            ui != nullptr && ui->Sorbel() != nullptr) {
            uiAnalytics_ = std::make_shared<UIAnalytics>(
                [this](const std::string& eventName, const UIAnalytics::Parameters& parameters) {
                    sentEvents_.emplace_back(eventName, parameters);
                });
            uiAnalytics_->Subscribe(*ui->Sorbel());
        }
    }
    // The events sent so far, in order (the analytics providers send nothing yet).
    const std::vector<std::pair<std::string, UIAnalytics::Parameters>>& SentEvents() const {
        return sentEvents_;
    }
    bool IsConnected() const { return analytics_ != nullptr; }
    const std::shared_ptr<korvel::Commons::Analytics::Analytics>& AnalyticsSystem() const {
        return analytics_;
    }

    const std::shared_ptr<CoreAnalytics>& GetCoreAnalytics() const { return coreAnalytics_; }
    const std::shared_ptr<MetaAnalytics>& GetMetaAnalytics() const { return metaAnalytics_; }

    // IBoosterSystemAnalytics
    void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType, bool) override {}
    // ILivesSystemAnalytics
    void RunOutOfLives() override {}
    void RefillAllLives() override {}

    void SetApplicationPausedState(bool) {}
    void OnApplicationQuit() {}

private:
    std::shared_ptr<PlovetsAnalyticSystemParameters> parameters_;
    std::shared_ptr<korvel::Commons::Analytics::Analytics> analytics_;
    std::shared_ptr<CoreAnalytics> coreAnalytics_ = std::make_shared<CoreAnalytics>();
    std::shared_ptr<MetaAnalytics> metaAnalytics_ = std::make_shared<MetaAnalytics>();
    std::shared_ptr<UIAnalytics> uiAnalytics_;
    std::vector<std::pair<std::string, UIAnalytics::Parameters>> sentEvents_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
