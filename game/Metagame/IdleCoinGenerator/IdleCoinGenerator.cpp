// Filling, ready and paying out of the cash register.
#include "game/Metagame/IdleCoinGenerator/IdleCoinGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "commons/multiplecurrencysystem/CurrencyIds.h"

namespace korvel::Plovets::Metagame {

namespace {

// The widget is asked for a moment after the register starts, once the start-up screens
// have settled.
constexpr float kWidgetDelay = 0.5f;

}  // namespace

// Runs the register as a cycle: Generating while a persistent timer counts down, ReadyToCollect
// when it ends, and back to Generating once a payout is collected. Completing the required section
// enters the cycle at ReadyToCollect, while a start with the section already complete enters at
// Generating. State changes go to the button and completion to the panel, either of which may be
// absent. Callbacks handed to the timer, widget and video services hold only weak references, so a
// late one finds the generator gone and does nothing.
std::shared_ptr<IdleCoinGenerator> IdleCoinGenerator::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters, Services services) {
    auto settings = std::dynamic_pointer_cast<IdleCoinGeneratorParameters>(parameters);
    if (!settings) {
        throw std::invalid_argument(
            "[IdleCoinGenerator] settings record 21 is not an IdleCoinGeneratorParameters");
    }
    // Only these two are used without a null check later; the other services may be absent and are
    // tested at each use.
    if (!services.currencySystem || !services.timerSystem) {
        throw std::invalid_argument("[IdleCoinGenerator] needs the wallet and the timer service");
    }
    auto generator = std::make_shared<IdleCoinGenerator>(std::move(settings), std::move(services));
    // The provider is given a raw pointer, which the destructor has to take back.
    if (auto sections = generator->services_.sectionProvider.lock())
        sections->RegisterOnSectionCompletedEvent(generator.get());
    return generator;
}

IdleCoinGenerator::IdleCoinGenerator(std::shared_ptr<IdleCoinGeneratorParameters> parameters,
                                     Services services)
    : parameters_(std::move(parameters)), services_(std::move(services)) {}

IdleCoinGenerator::~IdleCoinGenerator() {
    if (auto sections = services_.sectionProvider.lock())
        sections->UnregisterOnSectionCompletedEvent(this);
}

void IdleCoinGenerator::TryToStartGenerating() {
    auto sections = services_.sectionProvider.lock();
    // With no provider, or the section still open, the register stays as it is and
    // SectionCompleted can switch it on later.
    if (sections && sections->IsSectionCompleted(parameters_->RequiredSectionToGenerateCoin()))
        StartGenerating(false);
}

void IdleCoinGenerator::ChangeState(IdleCoinGeneratorState state) {
    state_ = state;
    if (auto* button = Button())
        button->OnStateUpdated(state_);
}

void IdleCoinGenerator::StartGenerating(bool restore) {
    // A second start while filling would register the countdown again.
    if (state_ == IdleCoinGeneratorState::Generating)
        return;
    // Set before the timer is registered, so that a completion reported during registration is not
    // overwritten by Generating.
    ChangeState(IdleCoinGeneratorState::Generating);
    std::weak_ptr<IdleCoinGenerator> self = weak_from_this();
    persistentTimerId_ = services_.timerSystem->RegisterPersistentTimer(
        parameters_->TimerID(), static_cast<float>(parameters_->Cooldown()),
        [self](const std::string&) {
            if (auto generator = self.lock())
                generator->OnTimerCompleted();
        },
        [self](const std::string&, float fraction) {
            if (auto generator = self.lock())
                generator->OnTimerPercent(fraction);
        },
        [self](const std::string&, float seconds) {
            if (auto generator = self.lock())
                generator->OnTimerSecond(seconds);
        },
        restore, false);
    // Has to follow the registration: RemainingTime is -1 until the timer id is stored.
    if (services_.notificationSystem) {
        services_.notificationSystem->ScheduleNotification(
            korvel::Commons::LocalNotifications::NotificationType::IdleCoin, RemainingTime());
    }
    // Drops a widget request still waiting from an earlier start, so only one is pending.
    if (!widgetDelayTimer_.empty())
        services_.timerSystem->CancelTimer(widgetDelayTimer_);
    widgetDelayTimer_ = services_.timerSystem->RegisterTimer(kWidgetDelay, [self](const std::string&) {
        auto generator = self.lock();
        if (!generator)
            return;
        // This timer has fired; clearing its id keeps the next start from cancelling it.
        generator->widgetDelayTimer_.clear();
        auto ftue = generator->services_.ftue.lock();
        // The permission prompt is held back while a tutorial is active, but the widget is
        // requested either way.
        if ((!ftue || !ftue->HasActiveFtue()) && generator->services_.notificationSystem)
            generator->services_.notificationSystem->AskForPermissionIfApplicable();
        generator->RequestWidget();
    });
}

void IdleCoinGenerator::RequestWidget() {
    auto widgets = services_.widgetSystem.lock();
    if (!widgets)
        return;
    std::weak_ptr<IdleCoinGenerator> self = weak_from_this();
    widgets->CreateWidget(WidgetType::IdleCoinGenerator, WidgetTarget::RightBar,
                          [self](WidgetHandle widget) {
                              if (auto generator = self.lock())
                                  generator->OnIdleCoinWidgetCreated(widget);
                          });
}

void IdleCoinGenerator::OnIdleCoinWidgetCreated(WidgetHandle widget) {
    // Both SectionCompleted and StartGenerating ask for a widget, so a second one can arrive; the
    // first is kept.
    if (buttonUI_)
        return;
    if (widget.Get() == nullptr)
        return;
    if (widget.As<IIdleCoinGeneratorButtonUI>() == nullptr) {
        throw std::logic_error(
            "[IdleCoinGenerator] the IdleCoinGenerator widget is not a cash-register button");
    }
    // Timer ticks and state changes before this point had no button to reach, so the new one is
    // given time, fill and state at once. With a cooldown of 3600 and 900 seconds left, the fill
    // is 2700 / 3600 = 0.75.
    buttonUI_ = widget;
    auto* button = Button();
    button->UpdateRemainingTime(static_cast<int>(RemainingTime()));
    const float cooldown = static_cast<float>(parameters_->Cooldown());
    button->UpdatePercentComplete(cooldown > 0.0f ? ElapsedTime() / cooldown : 1.0f);
    button->OnStateUpdated(state_);
}

void IdleCoinGenerator::OnTimerSecond(float seconds) {
    // Fractions of a second are cut off: 59.9 shows as 59.
    if (auto* button = Button())
        button->UpdateRemainingTime(static_cast<int>(std::trunc(seconds)));
}

void IdleCoinGenerator::OnTimerPercent(float fraction) {
    if (auto* button = Button())
        button->UpdatePercentComplete(fraction);
    if (auto panel = panelUI_.lock())
        panel->OnPercentUpdated();
}

void IdleCoinGenerator::TellPanelCompleted() {
    if (auto panel = panelUI_.lock())
        panel->OnCoinGenerationCompleted();
}

void IdleCoinGenerator::OnTimerCompleted() {
    ChangeState(IdleCoinGeneratorState::ReadyToCollect);
    TellPanelCompleted();
}

float IdleCoinGenerator::RemainingTime() const {
    if (persistentTimerId_.empty())
        return -1.0f;
    return services_.timerSystem->GetRemainingTimeOfPersistentTimer(persistentTimerId_);
}

float IdleCoinGenerator::ElapsedTime() const {
    const float cooldown = static_cast<float>(parameters_->Cooldown());
    // The clamp also covers the -1 of a missing countdown: 3600 - (-1) = 3601 becomes 3600, so a
    // register made ready without a timer counts as full.
    return std::clamp(cooldown - RemainingTime(), 0.0f, cooldown);
}

int IdleCoinGenerator::CollectedCoinAmount() const {
    const float cooldown = static_cast<float>(parameters_->Cooldown());
    // Avoids dividing by zero; without a fill time the amount is all or nothing, by state.
    if (cooldown <= 0.0f)
        return IsReadyToCollect() ? parameters_->CurrencyAmount() : 0;
    // Rounded down, so the full amount shows only at the end: 100 coins at 2700 of 3600 seconds
    // give 75, and at 3599 seconds 99.
    return static_cast<int>(
        std::floor(ElapsedTime() / cooldown * static_cast<float>(parameters_->CurrencyAmount())));
}

void IdleCoinGenerator::SectionCompleted(const PlovetsMetaSection& section) {
    if (section.name != parameters_->RequiredSectionToGenerateCoin())
        return;
    // StartGenerating may not have run yet, so the widget is requested here.
    RequestWidget();
    // The first payout is ready at once, with no countdown; filling begins after it is collected.
    ChangeState(IdleCoinGeneratorState::ReadyToCollect);
    TellPanelCompleted();
}

void IdleCoinGenerator::SetIdleCoinGenerationPanel(std::shared_ptr<IIdleCoinGenerationPanel> ui) {
    panelUI_ = ui;
    // The panel gets a weak reference and is itself held weakly, so neither keeps the other alive.
    // A null panel just detaches the current one.
    if (ui)
        ui->SetSystem(weak_from_this());
}

void IdleCoinGenerator::ProcessTutorialAction() {
    if (state_ != IdleCoinGeneratorState::Generating)
        return;
    ChangeState(IdleCoinGeneratorState::ReadyToCollect);
    services_.timerSystem->CancelTimer(parameters_->TimerID());
    // The button takes a fraction and shows anything above 1 as full.
    if (auto* button = Button())
        button->UpdatePercentComplete(100.0f);
    TellPanelCompleted();
}

bool IdleCoinGenerator::TryToCollectCoin() {
    if (!IsReadyToCollect())
        return false;
    CollectCoin(false);
    return true;
}

void IdleCoinGenerator::WatchRVAndCollectButton(std::function<void(bool)> onRVWatched) {
    // The caller is answered with false right away when no payout is ready or there is no video
    // service.
    if (!IsReadyToCollect() || !services_.rvSystem) {
        if (onRVWatched)
            onRVWatched(false);
        return;
    }
    rvWatchCallback_ = std::move(onRVWatched);
    std::weak_ptr<IdleCoinGenerator> self = weak_from_this();
    services_.rvSystem->WatchRewardedVideo(korvel::Commons::Monetization::RVType::IdleCoin,
                                           [self](bool success) {
                                               auto generator = self.lock();
                                               if (!generator)
                                                   return;
                                               // Taken out and cleared before it is called, so a
                                               // second answer cannot call it again and the
                                               // callback may itself start a new watch.
                                               auto callback = std::move(generator->rvWatchCallback_);
                                               generator->rvWatchCallback_ = nullptr;
                                               // A second answer or one after a plain collect
                                               // pays nothing.
                                               if (success && generator->IsReadyToCollect()) {
                                                   // Paying also restarts the filling, so a repeated
                                                   // answer no longer finds the register ready. The
                                                   // callback runs after this and sees the payout
                                                   // already made.
                                                   generator->CollectCoin(true);
                                               } else {
                                                   // The caller hears false even for a watched video if
                                                   // nothing was paid.
                                                   success = false;
                                               }
                                               if (callback)
                                                   callback(success);
                                           });
}

void IdleCoinGenerator::CollectCoin(bool rvWatched) {
    const int multiplier = rvWatched ? parameters_->CurrencyRvMultiplier() : 1;
    // With 50 coins and a multiplier of 2 a video pays 100, a plain collect 50.
    const int payout = static_cast<int>(static_cast<float>(multiplier) *
                                        static_cast<float>(parameters_->CurrencyAmount()));
    (void)services_.currencySystem->AddCurrency(
        korvel::Commons::MultipleCurrencySystem::CurrencyIds::COIN, payout, true);
    if (analytics_)
        analytics_->CashRegisterCollected(payout, rvWatched);
    // Both callers have checked for ReadyToCollect, so the guard in StartGenerating lets this
    // through and the next fill begins.
    StartGenerating(true);
}

}  // namespace korvel::Plovets::Metagame
