// The lives popup's presenter, and the lives system's view and timer
// listener: it fills the popup from the lives system, relays the refill and
// infinite-period seconds, and hands the popup's commands (a video, one life
// or all lives for coins) to the lives system. A life gained closes the popup
// and is shown by the reward feedback; a purchase that fails closes it and
// opens the shop at its coins.
#pragma once

#include <memory>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/Systems/LivesSystem/ILifeTimerListener.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/PlayerLives/IPlayerLivesView.h"
#include "game/UI/Elements/PlayerLives/LivesPopupProperty.h"
#include "game/UI/Views/ButtonFeedback.h"
#include "game/UI/Views/ILivesFeedback.h"
#include "game/UI/Views/IShopNavigation.h"

namespace korvel::Plovets::UI::Views {

class TopIndicatorsView;

class PlayerLivesView final : public Elements::PlayerLives::IPlayerLivesView,
                              public CoreGameplay::Systems::LivesSystem::ILifeTimerListener,
                              public std::enable_shared_from_this<PlayerLivesView> {
public:
    struct Services {
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives;
        // Read for the skip tokens ("rvskip") a video may be paid with.
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
    };

    explicit PlayerLivesView(Services services) : services_(std::move(services)) {}
    PlayerLivesView(const PlayerLivesView&) = delete;
    PlayerLivesView& operator=(const PlayerLivesView&) = delete;

    // Builds the property and installs the view in the lives system. feedback and
    // navigationView may be null.
    void Initialize(korvel::Commons::Sorbel::Sorbel& root, std::shared_ptr<ILivesFeedback> feedback,
                    std::shared_ptr<IShopNavigation> navigationView);
    void SetTopIndicatorsView(std::weak_ptr<TopIndicatorsView> view) {
        topIndicatorsView_ = std::move(view);
    }

    void TryToOpenPanel();
    void TryToClosePanel();
    void UpdateProperty();

    // IPlayerLivesView
    void ShowPopup() override { TryToOpenPanel(); }
    void PlayerLivesUpdated() override;
    void SetPlayerLivesSystem(CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem&) override;
    void RewardedVideoWatched(bool success) override;

    // ILifeTimerListener
    void OnRemainingTimeUpdatedForNextHealth(int seconds) override;
    void OnInfiniteLivesStateUpdated(bool active) override;
    void OnInfiniteLivesTimeUpdated(int seconds) override;

    // The popup's commands.
    void OnCloseCommand();
    void OnWatchRvCommand();
    void OnRefillCommand();
    void OnPurchaseOneLifeCommand();
    void OnPurchasedLives(int amount, bool success);

    const std::shared_ptr<Elements::PlayerLives::LivesPopupProperty>& Property() const {
        return property_;
    }

private:
    void PlayHapticFeedback();
    [[nodiscard]] CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem* System() const;

    Services services_;
    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::shared_ptr<Elements::PlayerLives::LivesPopupProperty> property_;
    std::weak_ptr<TopIndicatorsView> topIndicatorsView_;
    std::shared_ptr<IShopNavigation> navigationView_;
    std::shared_ptr<ILivesFeedback> feedbackController_;
    std::unique_ptr<ButtonFeedback> feedback_;
    // The system that installed this view; it lives for the whole run.
    CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem* playerLivesSystem_ = nullptr;
};

}  // namespace korvel::Plovets::UI::Views
