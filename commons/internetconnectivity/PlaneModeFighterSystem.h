// The connectivity guard: keeps a blocking popup up while the internet cannot be reached, checks
// again at fixed intervals (online and offline), and lifts the popup when a check succeeds. A
// player who bought no-ads is never blocked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/internetconnectivity/InternetConnectionChecker.h"
#include "commons/internetconnectivity/PlaneModeSystemParameters.h"

namespace korvel::Commons::InternetConnectivity {

class PlaneModeFighterSystem final {
public:
    enum class State {
        Idle = 0,
        FirstRun = 1,
        ContinuousRun = 2,
        Retry = 3,
        ForceRetry = 4,
        Stopped = 5
    };
    enum class PopupState { Hidden = 0, FirstRunPopupIsShown = 1, ContinuousRunPopupIsShown = 2 };

    // The blocker views.
    class IUI {
    public:
        virtual ~IUI() = default;
        virtual void SetParameters(
            const std::shared_ptr<PlaneModeSystemParameters>& parameters) = 0;
        virtual void ShowPopup() = 0;
        virtual void HidePopup() = 0;
        virtual void ShowInGamePopup() = 0;
        virtual void HideInGamePopup() = 0;
        virtual void ActOnForcedRetryFailed() = 0;
    };

    // Any record other than a PlaneModeSystemParameters leaves the system without settings (it
    // then never begins).
    static std::shared_ptr<PlaneModeFighterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    PlaneModeFighterSystem() = default;
    ~PlaneModeFighterSystem();
    PlaneModeFighterSystem(const PlaneModeFighterSystem&) = delete;
    PlaneModeFighterSystem& operator=(const PlaneModeFighterSystem&) = delete;

    // The view is borrowed; it unsets itself (SetUI(nullptr)) before it goes.
    void SetUI(IUI* ui);
    // now reads game seconds, for the last-connection time.
    void Setup(std::shared_ptr<InternetConnectionChecker> internetChecker,
               std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
               std::function<float()> now = nullptr);
    void Begin();
    void ForceRetry();
    void RegisterGameConnectionCallbacks(std::function<void()> onInternetDisconnected,
                                         std::function<void()> onInternetReconnected);
    void ReleaseCallbacks();
    void End() { Log("End."); }

    // Begin was called (a disabled guard stays Idle all the same).
    [[nodiscard]] bool HasBegun() const { return begun_; }
    [[nodiscard]] State CurrentState() const { return state_; }
    [[nodiscard]] PopupState CurrentPopup() const { return popupState_; }
    [[nodiscard]] const std::shared_ptr<PlaneModeSystemParameters>& Parameters() const {
        return parameters_;
    }

private:
    void Ask();
    void OnInternetConnectionResult(bool hasConnection);
    void OnContinuousCheckTimer(const std::string& id);
    void OnReconnectTimer(const std::string& id);
    void Register(float seconds, void (PlaneModeFighterSystem::*handler)(const std::string&));
    void Log(const std::string& text) const;

    std::shared_ptr<PlaneModeSystemParameters> parameters_;
    std::shared_ptr<InternetConnectionChecker> internetChecker_;
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    std::function<float()> now_;
    IUI* ui_ = nullptr;
    std::function<void()> onInternetDisconnected_;
    std::function<void()> onInternetReconnected_;
    bool begun_ = false;
    State state_ = State::Idle;
    PopupState popupState_ = PopupState::Hidden;
    std::optional<float> lastConnectionTime_;
    bool lastConnectionCheckHasConnection_ = false;
    std::string expectedTimerId_;
    std::shared_ptr<PlaneModeFighterSystem*> self_ =
        std::make_shared<PlaneModeFighterSystem*>(this);
};

}  // namespace korvel::Commons::InternetConnectivity
