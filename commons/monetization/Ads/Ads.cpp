// States and transitions of the ad system.
#include "commons/monetization/Ads/Ads.h"

namespace korvel::Commons::Monetization::Ads {

namespace {
// Runs the ad network's start-up as a state machine and switches the ad handlers along with it.
// Initialize begins a connection check; UpdateFrame, called repeatedly, starts the endpoint once
// the check succeeds, and OnSystemInitialized then moves to Ready and tells the handlers. A
// handler error, or an endpoint that is no longer initialised, leads to Invalidated, from which
// the next UpdateFrame starts over. The connection answer only sets flags, so acting on it is left
// to UpdateFrame.
constexpr const char* SystemTimeoutId = "System_Timeout";
}

Ads::Ads(std::shared_ptr<IAdServingEndPoint> endpoint, std::shared_ptr<Audio::IAudioSystem> audio,
         std::vector<std::string> bannerUnits, std::vector<std::string> interstitialUnits,
         std::vector<std::string> rewardedUnits, std::vector<std::string> mrecUnits,
         std::function<void(bool)> statusCallback,
         std::shared_ptr<InternetConnectivity::InternetConnectionChecker> checker,
         std::function<float()> gameTime)
    : endpoint_(std::move(endpoint)),
      checker_(std::move(checker)),
      gameTime_(std::move(gameTime)),
      timeout_(InitializationTimeout,
               [this](const std::string& id) { OnInitializationTimeout(id); }),
      statusCallback_(std::move(statusCallback)) {
    // An empty list makes no handler; ForEachHandler skips the null pointer, and the endpoint
    // receives it as a null listener.
    if (!bannerUnits.empty()) {
        banners_ = std::make_unique<Banners>(*endpoint_, std::move(bannerUnits));
    }
    if (!mrecUnits.empty()) {
        mrecs_ = std::make_unique<Mrecs>(*endpoint_, std::move(mrecUnits));
    }
    if (!interstitialUnits.empty()) {
        interstitials_ =
            std::make_unique<Interstitials>(*endpoint_, std::move(interstitialUnits), audio);
    }
    if (!rewardedUnits.empty()) {
        rewardedVideos_ =
            std::make_unique<RewardedVideos>(*endpoint_, std::move(rewardedUnits), audio);
    }
    // An error in one handler restarts the whole system. Handlers log through Log, which reads
    // logger_ at each call, so a logger set later reaches them too.
    ForEachHandler([this](AdSubSystemBase& handler) {
        handler.SetErrorHandler([this] { InvalidateSystem(); });
        handler.SetLogger([this](const std::string& text) { Log(text); });
    });
}

// A connection answer may come after this object has gone; the callback then finds either an
// expired weak pointer or this null.
Ads::~Ads() {
    *self_ = nullptr;
}

template <class F>
void Ads::ForEachHandler(F&& f) {
    if (banners_) {
        f(static_cast<AdSubSystemBase&>(*banners_));
    }
    if (mrecs_) {
        f(static_cast<AdSubSystemBase&>(*mrecs_));
    }
    if (interstitials_) {
        f(static_cast<AdSubSystemBase&>(*interstitials_));
    }
    if (rewardedVideos_) {
        f(static_cast<AdSubSystemBase&>(*rewardedVideos_));
    }
}

void Ads::SetConsent(const Gdpr::GdprConsent& consent) {
    endpoint_->SetConsent(consent);
}

void Ads::SetAnalyticsTracker(const std::shared_ptr<IAdAnalyticsTracker>& tracker) {
    ForEachHandler([&](AdSubSystemBase& handler) { handler.SetAnalyticsTracker(tracker); });
}

void Ads::SetLogger(Logger logger) {
    logger_ = std::move(logger);
    ForEachHandler([this](AdSubSystemBase& handler) {
        handler.SetLogger([this](const std::string& text) { Log(text); });
    });
}

void Ads::Initialize() {
    const float now = gameTime_ ? gameTime_() : 0.0f;
    if (state_ == SystemState::NotInitialized) {
        // Retries are kept at least InternetCheckInterval apart, but the first check goes ahead at
        // once because everChecked_ is still false.
        if (everChecked_ && now - lastInternetConnectionCheck_ < InternetCheckInterval) {
            return;
        }
    } else if (state_ != SystemState::Idle) {
        return;
    }
    lastInternetConnectionCheck_ = now;
    everChecked_ = true;
    // Set before Send, so an answer delivered inside that call is not overwritten.
    activeConnectionCheck_ = true;
    SetState(SystemState::CheckingConnection);
    std::weak_ptr<Ads*> weak = self_;
    // Having no checker counts as being offline: the next UpdateFrame returns to NotInitialized
    // and later tries again.
    if (!checker_) {
        hasInternetConnection_ = false;
        activeConnectionCheck_ = false;
        return;
    }
    checker_->Send([weak](bool hasConnection) {
        if (auto self = weak.lock(); self && *self) {
            (*self)->hasInternetConnection_ = hasConnection;
            (*self)->activeConnectionCheck_ = false;
        }
    });
}

void Ads::UpdateFrame() {
    // Falls through to the next test, so one call can go from Invalidated to CheckingConnection if
    // the retry interval has passed.
    if (state_ == SystemState::Invalidated) {
        SetState(SystemState::NotInitialized);
    }
    if (state_ == SystemState::NotInitialized) {
        Initialize();
        return;
    }
    // While a check is pending, a false hasInternetConnection_ means not known yet, so only a
    // finished check counts as offline.
    if (!hasInternetConnection_ && !activeConnectionCheck_) {
        SetState(SystemState::NotInitialized);
        return;
    }
    if (state_ == SystemState::CheckingConnection && hasInternetConnection_) {
        SetState(SystemState::Initializing);
        // The timer starts before the endpoint does, because OnSystemInitialized may be called
        // from inside Initialize and has to find a running timer to reset.
        timeout_.Set(SystemTimeoutId);
        endpoint_->Initialize(this, banners_.get(), rewardedVideos_.get(), interstitials_.get(),
                              mrecs_.get());
        return;
    }
    if (state_ == SystemState::Ready && !endpoint_->IsInitialized()) {
        InvalidateSystem();
    }
}

void Ads::OnSystemInitialized() {
    // The endpoint also calls this after a failed start, so its own flag decides which way to go.
    if (!endpoint_->IsInitialized()) {
        SetState(SystemState::NotInitialized);
        return;
    }
    // A repeated success must not start the handlers' loading again.
    if (state_ == SystemState::Ready) {
        return;
    }
    timeout_.Reset();
    // Ready is set before the handlers are told, since InvalidateSystem switches them off only if
    // it finds that state.
    SetState(SystemState::Ready);
    isInitialized_ = true;
    SetAdHandlersSystemState(true);
}

void Ads::OnInitializationTimeout(const std::string& id) {
    if (id != SystemTimeoutId) {
        return;
    }
    SetState(SystemState::NotInitialized);
    // Makes Initialize ignore the retry interval, which might otherwise turn this attempt away.
    everChecked_ = false;
    Initialize();
}

// Only a call made in Ready notifies the handlers and the callback, so several errors in a row
// switch them off once. Clearing the connection flag makes the restart wait for a new answer.
void Ads::InvalidateSystem() {
    const bool wasReady = state_ == SystemState::Ready;
    SetState(SystemState::Invalidated);
    hasInternetConnection_ = false;
    if (wasReady) {
        SetAdHandlersSystemState(false);
    }
}

void Ads::SetAdHandlersSystemState(bool ready) {
    ForEachHandler([ready](AdSubSystemBase& handler) { handler.SetSystemReady(ready); });
    // Called after the handlers have switched, so a listener that asks about ads sees their new
    // state.
    if (statusCallback_) {
        statusCallback_(ready);
    }
}

void Ads::SetState(SystemState state) {
    state_ = state;
    Log(std::string("*Ad_System state changed to:") + StateName(state));
}

void Ads::Log(const std::string& text) const {
    if (logger_) {
        logger_(text);
    }
}

const char* Ads::StateName(SystemState state) {
    switch (state) {
        case SystemState::Idle:
            return "Idle";
        case SystemState::NotInitialized:
            return "NotInitialized";
        case SystemState::CheckingConnection:
            return "CheckingConnection";
        case SystemState::Initializing:
            return "Initializing";
        case SystemState::Ready:
            return "Ready";
        case SystemState::Invalidated:
            return "Invalidated";
    }
    // Reached only by a value outside the enumerators above.
    return "Unknown";
}

}  // namespace korvel::Commons::Monetization::Ads
