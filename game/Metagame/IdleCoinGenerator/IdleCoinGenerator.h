// The bookstore's cash register: once its section is completed it fills over a fixed cooldown
// measured by the saved countdown of the timer service (so time away from the game counts),
// then holds a payout of coins until the player collects it, optionally multiplied by a
// rewarded video. A local notification announces it full; a right-bar widget shows it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/ftue/FtueSystem.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/Metagame/Bookstore/ICurrentSectionProvider.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGeneratorInterfaces.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGeneratorParameters.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"

namespace korvel::Plovets::Metagame {

class IdleCoinGenerator final : public IIdleCoinGenerator,
                                public ISectionCompletedEventObserver,
                                public std::enable_shared_from_this<IdleCoinGenerator> {
public:
    struct Services {
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem;
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem;
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            notificationSystem;
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem;
        std::weak_ptr<IWidgetSystem> widgetSystem;
        std::weak_ptr<ICurrentSectionProvider> sectionProvider;
        std::weak_ptr<korvel::Commons::Ftue::FtueSystem> ftue;
    };

    // Registers the generator with the section provider. A record that is not an
    // IdleCoinGeneratorParameters, or a wallet or timer service missing, is an error.
    static std::shared_ptr<IdleCoinGenerator> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters, Services services);
    IdleCoinGenerator(std::shared_ptr<IdleCoinGeneratorParameters> parameters, Services services);
    ~IdleCoinGenerator() override;
    IdleCoinGenerator(const IdleCoinGenerator&) = delete;
    IdleCoinGenerator& operator=(const IdleCoinGenerator&) = delete;

    // At the services-ready wave: starts filling when the required section is completed.
    void TryToStartGenerating();
    void SupportInitialization() {}
    void IntroduceAnalytics(std::shared_ptr<IIdleCoinGeneratorAnalytics> analytics) {
        analytics_ = std::move(analytics);
    }
    void SetIdleCoinGenerationPanel(std::shared_ptr<IIdleCoinGenerationPanel> ui);
    // A tutorial step that forces a ready register.
    void ProcessTutorialAction();
    // Pays the plain payout when ready; false (and nothing paid) otherwise.
    [[nodiscard]] bool TryToCollectCoin();
    // Pays the multiplied payout once a video was watched; onRVWatched hears whether it was.
    void WatchRVAndCollectButton(std::function<void(bool)> onRVWatched);

    // Seconds left of the countdown, -1 without one.
    [[nodiscard]] float RemainingTime() const;
    [[nodiscard]] float ElapsedTime() const;
    [[nodiscard]] IdleCoinGeneratorState State() const { return state_; }
    [[nodiscard]] const IdleCoinGeneratorParameters& Parameters() const { return *parameters_; }
    [[nodiscard]] bool HasButton() const { return static_cast<bool>(buttonUI_); }

    bool IsReadyToCollect() const override { return state_ == IdleCoinGeneratorState::ReadyToCollect; }
    int CurrencyAmount() const override { return parameters_->CurrencyAmount(); }
    int CurrencyRvMultiplier() const override { return parameters_->CurrencyRvMultiplier(); }
    int CollectedCoinAmount() const override;

    void SectionCompleted(const PlovetsMetaSection& section) override;

private:
    void StartGenerating(bool restore);
    void ChangeState(IdleCoinGeneratorState state);
    void RequestWidget();
    void OnIdleCoinWidgetCreated(WidgetHandle widget);
    void OnTimerCompleted();
    void OnTimerPercent(float fraction);
    void OnTimerSecond(float seconds);
    void CollectCoin(bool rvWatched);
    void TellPanelCompleted();
    [[nodiscard]] IIdleCoinGeneratorButtonUI* Button() const {
        return buttonUI_.As<IIdleCoinGeneratorButtonUI>();
    }

    std::shared_ptr<IdleCoinGeneratorParameters> parameters_;
    Services services_;
    WidgetHandle buttonUI_;
    std::weak_ptr<IIdleCoinGenerationPanel> panelUI_;
    std::shared_ptr<IIdleCoinGeneratorAnalytics> analytics_;
    IdleCoinGeneratorState state_ = IdleCoinGeneratorState::Off;
    std::function<void(bool)> rvWatchCallback_;
    std::string persistentTimerId_;
    std::string widgetDelayTimer_;
};

}  // namespace korvel::Plovets::Metagame
