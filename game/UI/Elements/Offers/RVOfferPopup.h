// The shape every video offer popup of a level shares: a watch button, a no-thanks button
// revealed a set delay after opening (a click on the overlay then acts as it), and an
// ad-not-ready state with its own close button when the video fails. A watched video puts the
// popup back to its first state; closing does too. The golden-hammer offer has the same shape,
// with a purchase in the video's place.
#pragma once

#include <string>

#include "commons/sorbel/Domain/InteractionType.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Plovets::UI::Elements::Offers {

template <class TProperty>
class RVOfferPopup : public korvel::Commons::Sorbel::UiPanel<TProperty> {
    using Base = korvel::Commons::Sorbel::UiPanel<TProperty>;

public:
    // Authored.
    float noThanksButtonDelay = 2.0f;
    engine::Handle<engine::GameObject> watchRVButton;
    engine::Handle<engine::GameObject> noThanksButton;
    engine::Handle<engine::GameObject> adNotReadyPanel;
    engine::Handle<engine::GameObject> adNotReadyPanelCloseButton;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override {
        ResetToInitialState();
        return Base::Initialize(manager);
    }

    void WatchRVButton() {
        if (this->property && this->property->OnWatchRVCommand)
            this->property->OnWatchRVCommand();
    }
    void NoThanksButton() {
        if (this->property && this->property->OnClosePanelCommand)
            this->property->OnClosePanelCommand();
    }

    virtual void ResetToInitialState() {
        Show(watchRVButton, true);
        Show(noThanksButton, false);
        Show(adNotReadyPanel, false);
        Show(adNotReadyPanelCloseButton, false);
        CancelNoThanksTimer();
    }

    virtual void OnRewardedVideoWatched(bool success) {
        if (success) {
            ResetToInitialState();
            return;
        }
        Show(watchRVButton, false);
        Show(adNotReadyPanel, true);
        Show(adNotReadyPanelCloseButton, true);
        Show(noThanksButton, false);
        CancelNoThanksTimer();
    }

    // Only the timer this popup started last shows the button.
    void OnNoThanksTimerCompleted(const std::string& timerId) {
        if (!timerId.empty() && timerId == noThanksTimer)
            Show(noThanksButton, true);
    }

    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                              int priority) override {
        if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0 &&
            IsShown(noThanksButton)) {
            NoThanksButton();
        }
    }

    [[nodiscard]] bool IsNoThanksShown() const { return IsShown(noThanksButton); }
    [[nodiscard]] bool IsAdNotReadyShown() const { return IsShown(adNotReadyPanel); }
    [[nodiscard]] const std::string& NoThanksTimer() const { return noThanksTimer; }

protected:
    void OnOpened() override {
        SubscribePropertyEvents();
        StartNoThanksTimer();
        Base::OnOpened();
    }
    void OnClosed() override {
        UnsubscribePropertyEvents();
        ResetToInitialState();
        Base::OnClosed();
    }
    void OnDestroy() override {
        CancelNoThanksTimer();
        Base::OnDestroy();
    }

    void SubscribePropertyEvents() {
        if (this->property) {
            rvWatched_ = this->property->ResultEvent().SubscribeScoped(
                [this](bool success) { OnRewardedVideoWatched(success); });
        }
    }
    void UnsubscribePropertyEvents() { rvWatched_.Reset(); }

    void StartNoThanksTimer() {
        CancelNoThanksTimer();
        auto timers = this->property ? this->property->Timers : nullptr;
        if (!timers) {
            Show(noThanksButton, true);
            return;
        }
        // The timer may end after this popup is gone: it then finds no popup to touch.
        engine::Handle<RVOfferPopup> self(*this);
        noThanksTimer = timers->RegisterTimer(noThanksButtonDelay, [self](const std::string& id) {
            if (auto* popup = self.Get())
                popup->OnNoThanksTimerCompleted(id);
        });
    }

    static void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
        if (auto* o = object.Get())
            o->SetActive(shown);
    }
    [[nodiscard]] static bool IsShown(const engine::Handle<engine::GameObject>& object) {
        const auto* o = object.Get();
        return o != nullptr && o->activeSelf();
    }

private:
    void CancelNoThanksTimer() {
        if (noThanksTimer.empty())
            return;
        if (this->property && this->property->Timers)
            this->property->Timers->CancelTimer(noThanksTimer);
        noThanksTimer.clear();
    }

    std::string noThanksTimer;
    engine::Subscription rvWatched_;
};

}  // namespace korvel::Plovets::UI::Elements::Offers
