// The lives popup's presenter.
#include "game/UI/Views/PlayerLivesView.h"

#include "commons/multiplecurrencysystem/CurrencyIds.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Keeps the lives popup's property in step with the lives system and turns the popup's commands
// into calls on that system. Initialize comes first, on an object already owned by a shared_ptr
// because it calls shared_from_this. Until then root_ and property_ are null, and opening, closing
// and updating do nothing. Opening refreshes the whole property, while later notifications change
// a few fields and fire the matching trigger. Purchase results come back through OnPurchasedLives,
// which closes the popup whatever the outcome.
void PlayerLivesView::Initialize(korvel::Commons::Sorbel::Sorbel& root,
                                 std::shared_ptr<ILivesFeedback> feedback,
                                 std::shared_ptr<IShopNavigation> navigationView) {
    root_ = &root;
    feedbackController_ = std::move(feedback);
    navigationView_ = std::move(navigationView);
    feedback_ = std::make_unique<ButtonFeedback>(root, services_.haptics, UIElementNames::LivesPopup,
                                                 "OnPurchaseOneLifeCommand");
    property_ = std::make_shared<Elements::PlayerLives::LivesPopupProperty>();
    // These lambdas hold a plain this inside a property that is shared with the popup, so the
    // commands must not be raised once the view is gone.
    property_->OnCloseCommand = [this] { OnCloseCommand(); };
    property_->OnWatchRVCommand = [this] { OnWatchRvCommand(); };
    property_->OnRefillCommand = [this] { OnRefillCommand(); };
    property_->OnPurchaseOneLifeCommand = [this] { OnPurchaseOneLifeCommand(); };
    // Registration comes after the property is built, so a notification sent during these calls
    // already finds property_ set.
    if (services_.lives) {
        services_.lives->SetPlayerLivesView(shared_from_this());
        services_.lives->RegisterLifeTimeListeners(shared_from_this());
    }
}

// The system given through SetPlayerLivesSystem wins over the one in the services. With neither,
// the result is null, so callers test it before use.
CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem* PlayerLivesView::System() const {
    if (playerLivesSystem_ != nullptr) {
        return playerLivesSystem_;
    }
    return services_.lives.get();
}

void PlayerLivesView::SetPlayerLivesSystem(
    CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem& system) {
    playerLivesSystem_ = &system;
}

void PlayerLivesView::TryToOpenPanel() {
    if (root_ == nullptr || root_->IsActive(UIElementNames::LivesPopup)) {
        return;
    }
    // The values are refreshed before Open, so the popup is opened with current numbers and not
    // those of its last showing.
    UpdateProperty();
    auto result = root_->Open(UIElementNames::LivesPopup, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Lives Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void PlayerLivesView::TryToClosePanel() {
    if (root_ == nullptr) {
        return;
    }
    auto result = root_->Close(UIElementNames::LivesPopup);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Lives Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

// Copies the full state but fires no trigger, so a popup that is already on screen is not told of
// the change from here. Without a lives system the old values stay.
void PlayerLivesView::UpdateProperty() {
    auto* system = System();
    if (system == nullptr || !property_) {
        return;
    }
    auto& p = *property_;
    p.CurrentLife = system->CurrentLives();
    p.MaxLives = system->MaxLives();
    p.RemainingTime = system->TimerRemainingSeconds();
    p.OneLifeCost = system->OneLifeCost();
    p.AllLivesCost = system->AllLivesCost();
    p.CanPurchaseOneLife = system->CanPurchaseOneLife();
    p.CanRefillOneLifeWithRV = system->CanRefillOneLifeWithRV();
    using korvel::Commons::MultipleCurrencySystem::CurrencyIds;
    // One token is enough: a balance of 1 gives true, while 0 or a missing wallet gives false.
    p.HasRVSkip = services_.wallet && services_.wallet->GetCurrencyBalance(CurrencyIds::RV_SKIP) > 0;
    // The infinite-lives fields are read from the service itself, not from System(), and keep
    // their last values when that service is null.
    if (services_.lives) {
        p.HasInfiniteLives = services_.lives->InfiniteLivesModeActive();
        p.InfiniteLivesTime = static_cast<int>(services_.lives->InfiniteLivesTime());
    }
}

// Refreshes only the count and the countdown. Costs and purchase flags wait for the next
// UpdateProperty.
void PlayerLivesView::PlayerLivesUpdated() {
    if (auto* system = System(); system != nullptr && property_) {
        property_->CurrentLife = system->CurrentLives();
        // The refill countdown starts or stops with the count.
        property_->RemainingTime = system->TimerRemainingSeconds();
        property_->TriggerPropertyUpdated();
    }
}

// A failed or abandoned video leaves the popup open and unchanged. A successful one counts as
// exactly one life in the feedback.
void PlayerLivesView::RewardedVideoWatched(bool success) {
    if (!success) {
        return;
    }
    UpdateProperty();
    TryToClosePanel();
    if (feedbackController_) {
        feedbackController_->LivesReceived(1);
    }
}

// The whole seconds are stored as well as sent, so the property holds the same time that its
// listeners were given.
void PlayerLivesView::OnRemainingTimeUpdatedForNextHealth(int seconds) {
    if (property_) {
        property_->RemainingTime = static_cast<float>(seconds);
        property_->TriggerRemainingTimeUpdatedForNextHealth(seconds);
    }
}

void PlayerLivesView::OnInfiniteLivesStateUpdated(bool active) {
    if (property_) {
        property_->HasInfiniteLives = active;
        property_->TriggerPropertyUpdated();
    }
}

void PlayerLivesView::OnInfiniteLivesTimeUpdated(int seconds) {
    if (property_) {
        property_->InfiniteLivesTime = seconds;
        property_->TriggerInfiniteLivesTimeUpdated(seconds);
    }
}

void PlayerLivesView::PlayHapticFeedback() {
    if (feedback_) {
        feedback_->Play();
    }
}

void PlayerLivesView::OnCloseCommand() {
    PlayHapticFeedback();
    TryToClosePanel();
}

// The popup stays open here; RewardedVideoWatched closes it when success is reported.
void PlayerLivesView::OnWatchRvCommand() {
    PlayHapticFeedback();
    if (auto* system = System()) {
        system->WatchRewardedVideo();
    }
}

void PlayerLivesView::OnRefillCommand() {
    PlayHapticFeedback();
    if (auto* system = System()) {
        // The purchase may be answered after this view is destroyed. The weak pointer lets the
        // callback do nothing then, and does not keep the view alive while waiting.
        std::weak_ptr<PlayerLivesView> self = weak_from_this();
        system->PurchaseAllLives([self](int amount, bool success) {
            if (auto view = self.lock()) {
                view->OnPurchasedLives(amount, success);
            }
        });
    }
}

void PlayerLivesView::OnPurchaseOneLifeCommand() {
    PlayHapticFeedback();
    if (auto* system = System()) {
        // Held weakly for the same reason as in OnRefillCommand.
        std::weak_ptr<PlayerLivesView> self = weak_from_this();
        system->PurchaseOneLife([self](int amount, bool success) {
            if (auto view = self.lock()) {
                view->OnPurchasedLives(amount, success);
            }
        });
    }
}

// Shared by both purchases; amount is passed on unchanged as the number of lives to show, and is
// ignored on failure.
void PlayerLivesView::OnPurchasedLives(int amount, bool success) {
    if (success) {
        UpdateProperty();
        TryToClosePanel();
        if (feedbackController_) {
            feedbackController_->LivesReceived(amount);
        }
        return;
    }
    // The popup is closed before the shop is asked for, so the two are not requested on top of
    // each other.
    TryToClosePanel();
    if (navigationView_) {
        navigationView_->OpenSpecificSectionInShopPanel("coin");
    }
}

}  // namespace korvel::Plovets::UI::Views
