// Checks, countdowns and popups of the connectivity guard.
#include "commons/internetconnectivity/PlaneModeFighterSystem.h"

#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::InternetConnectivity {

using Utility::Timer::CountdownScope;
using Utility::Timer::SupportTimerUtility;

// Runs a loop of check, result and timer that decides when the connectivity popups show. Setup
// must supply the checker before Begin or ForceRetry, since Ask does nothing without one. Each
// result arrives in OnInternetConnectionResult, which updates the popup, tells the game of a
// change and registers the timer whose handler asks again. state_ records why the current check
// was made, while popupState_ remembers which popup is up across retries.
std::shared_ptr<PlaneModeFighterSystem> PlaneModeFighterSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto system = std::make_shared<PlaneModeFighterSystem>();
    system->parameters_ = std::dynamic_pointer_cast<PlaneModeSystemParameters>(record);
    return system;
}

// Checker and timer callbacks hold self_ weakly, so one that fires after destruction finds the
// cell gone or null and does nothing.
PlaneModeFighterSystem::~PlaneModeFighterSystem() {
    *self_ = nullptr;
}

void PlaneModeFighterSystem::SetUI(IUI* ui) {
    ui_ = ui;
    if (ui_) {
        // The settings are null here when Create was given a record of another type.
        ui_->SetParameters(parameters_);
    }
}

void PlaneModeFighterSystem::Setup(
    std::shared_ptr<InternetConnectionChecker> internetChecker,
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem, std::function<float()> now) {
    internetChecker_ = std::move(internetChecker);
    iapSystem_ = std::move(iapSystem);
    now_ = std::move(now);
}

void PlaneModeFighterSystem::Begin() {
    begun_ = true;
    if (!parameters_ || !parameters_->PlaneModeEnabled()) {
        return;
    }
    Log("Beginning First Run Checks");
    // Set before Ask, because with no route the checker answers inside Send and the result handler
    // reads state_ at once.
    state_ = State::FirstRun;
    Ask();
}

void PlaneModeFighterSystem::ForceRetry() {
    // The pending timer is not cancelled; clearing the expected id makes its handler ignore it, so
    // it cannot add a check beside this one.
    expectedTimerId_.clear();
    state_ = State::ForceRetry;
    Ask();
}

void PlaneModeFighterSystem::RegisterGameConnectionCallbacks(
    std::function<void()> onInternetDisconnected, std::function<void()> onInternetReconnected) {
    onInternetDisconnected_ = std::move(onInternetDisconnected);
    onInternetReconnected_ = std::move(onInternetReconnected);
}

void PlaneModeFighterSystem::ReleaseCallbacks() {
    onInternetDisconnected_ = nullptr;
    onInternetReconnected_ = nullptr;
}

void PlaneModeFighterSystem::Ask() {
    if (!internetChecker_) {
        // Without a checker nothing can be told; the player is not blocked on a guess.
        return;
    }
    std::weak_ptr<PlaneModeFighterSystem*> weak = self_;
    internetChecker_->Send([weak](bool hasConnection) {
        if (auto self = weak.lock(); self && *self) {
            (*self)->OnInternetConnectionResult(hasConnection);
        }
    });
}

void PlaneModeFighterSystem::OnInternetConnectionResult(bool hasConnection) {
    // Asked on every result, so a no-ads purchase made between two checks takes effect at the next
    // one. Returning before Register leaves no new timer, which is what ends the loop; End only
    // logs.
    if (iapSystem_ && iapSystem_->IsNoAdsEnabled()) {
        End();
        if (ui_) {
            ui_->HidePopup();
            ui_->HideInGamePopup();
        }
        popupState_ = PopupState::Hidden;
        return;
    }
    Log(std::string("Internet connection result ") + (hasConnection ? "True" : "False"));
    if (hasConnection) {
        lastConnectionTime_ = now_ ? now_() : 0.0f;
        // popupState_ picks the popup to hide, since state_ has moved on to Retry after the
        // failure that opened it.
        if (popupState_ == PopupState::ContinuousRunPopupIsShown && ui_) {
            ui_->HideInGamePopup();
        } else if (popupState_ == PopupState::FirstRunPopupIsShown && ui_) {
            ui_->HidePopup();
        }
        popupState_ = PopupState::Hidden;
        // The last result starts as false, so a first check that succeeds also calls the
        // reconnected callback, while a first check that fails does not call the disconnected one.
        if (!lastConnectionCheckHasConnection_ && onInternetReconnected_) {
            onInternetReconnected_();
        }
        Log("Starting continuous checks.");
        state_ = State::ContinuousRun;
        Register(parameters_->CheckConnectionInterval,
                 &PlaneModeFighterSystem::OnContinuousCheckTimer);
    } else {
        // A popup opens only on the first failure of an outage. For example, a failure in
        // ContinuousRun shows the in-game popup and sets Retry; the next failure matches no branch
        // here and leaves it up. A forced retry opens none and only lets a popup already up react.
        if (state_ == State::FirstRun) {
            if (ui_) {
                ui_->ShowPopup();
            }
            popupState_ = PopupState::FirstRunPopupIsShown;
        } else if (state_ == State::ContinuousRun) {
            if (ui_) {
                ui_->ShowInGamePopup();
            }
            popupState_ = PopupState::ContinuousRunPopupIsShown;
        } else if (state_ == State::ForceRetry && popupState_ != PopupState::Hidden && ui_) {
            ui_->ActOnForcedRetryFailed();
        }
        if (lastConnectionCheckHasConnection_ && onInternetDisconnected_) {
            onInternetDisconnected_();
        }
        state_ = State::Retry;
        Register(parameters_->AutoReconnectInterval, &PlaneModeFighterSystem::OnReconnectTimer);
    }
    // Updated last, because both branches above compare the new result with the previous one.
    lastConnectionCheckHasConnection_ = hasConnection;
}

// Schedules the next check and remembers its timer id, replacing the earlier one. When a forced
// retry joins a running check, both requests get a result and each registers a timer; only the
// later id is then expected. Without a timer driver no further check is scheduled.
void PlaneModeFighterSystem::Register(float seconds,
                                      void (PlaneModeFighterSystem::*handler)(const std::string&)) {
    auto* driver = SupportTimerUtility::Instance();
    if (driver == nullptr) {
        return;
    }
    std::weak_ptr<PlaneModeFighterSystem*> weak = self_;
    expectedTimerId_ = driver->RegisterScaleIndependentTimer(
        seconds, CountdownScope::Game, [weak, handler](const std::string& id) {
            if (auto self = weak.lock(); self && *self) {
                ((**self).*handler)(id);
            }
        });
}

void PlaneModeFighterSystem::OnContinuousCheckTimer(const std::string& id) {
    // A timer counts only if it is the latest registered and the state has not changed since.
    // state_ stays ContinuousRun during the check, so a failure leads to the in-game popup.
    if (id == expectedTimerId_ && state_ == State::ContinuousRun) {
        Log("Continuous check timer.");
        Ask();
    }
}

void PlaneModeFighterSystem::OnReconnectTimer(const std::string& id) {
    // state_ stays Retry while asking, so repeated failures just register the next reconnect
    // timer.
    if (id == expectedTimerId_ && state_ == State::Retry) {
        Log("Reconnect check timer.");
        Ask();
    }
}

void PlaneModeFighterSystem::Log(const std::string& text) const {
    if (parameters_ && parameters_->IsVerbose) {
        engine::Debug::Log("<color=#00AFFFFF>[PlaneModeFighter]" + text + "</color>");
    }
}

}  // namespace korvel::Commons::InternetConnectivity
