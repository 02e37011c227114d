// The view model of the panel the reward icons fly on: the UI root, the top bar, the hook
// told of every new burst, and the requests the feedback entry point raises on it. Made once
// and reused for every open; it uses no overlay.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Feedback/PoolableUISpawner.h"
#include "game/UI/Feedback/PoolableUISpawnerParameters.h"
#include "game/UI/Feedback/SectionRewardFeedbackContainer.h"
#include "game/UI/Feedback/ShopOfferFeedback.h"

namespace korvel::Plovets::UI::Feedback {

class PoolableUIDisplayPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using SpawnerSettings = std::shared_ptr<const PoolableUISpawnerSettings>;
    using SectionRewards = std::vector<SectionRewardFeedbackContainer>;

    [[nodiscard]] bool UsesOverlay() const override { return false; }

    korvel::Commons::Sorbel::IUiWindowManager* Sorbel = nullptr;
    std::shared_ptr<ITopIndicatorsView> TopIndicatorsView;
    std::function<void(const std::shared_ptr<PoolableUISpawner>&)> OnSpawnerCreated;
    // What the flows need of the rest of the game: the icon pools, the player's lives now,
    // whether the extra-time offer is open, and the level clock's pause switch.
    std::shared_ptr<const Infrastructure::PoolSystem> Pools;
    std::function<int()> CurrentLives;
    std::function<bool()> IsExtraTimeOfferOpen;
    std::function<void(bool)> PauseLevelTimer;

    engine::Event<const PoolableUISpawnerParameters&> OnCreateUISpawner;
    engine::Event<RewardSource, const std::string&, int> OnRewardReceived;
    engine::Event<int> OnLivesReceived;
    engine::Event<const SectionRewards&> OnSectionCompleteRewardsReceived;
    engine::Event<const SectionRewards&> OnPlaySectionCompleteRewardsFeedback;
    engine::Event<const ShopOfferFeedback&, SpawnerSettings> OnInLevelShopPurchaseComplete;
    engine::Event<const ShopOfferFeedback&> OnPlayShopOfferPurchaseFeedback;
    engine::Event<const ShopOfferFeedback&> OnShopOfferPurchaseCompleted;
    engine::Event<> OnLevelStarted;
    engine::Event<> OnLevelDestroyed;

    // Each raises its event only when someone listens.
    void TriggerCreateUISpawner(const PoolableUISpawnerParameters& parameters) {
        OnCreateUISpawner.Raise(parameters);
    }
    void TriggerRewardReceived(RewardSource source, const std::string& reward, int amount) {
        OnRewardReceived.Raise(source, reward, amount);
    }
    void TriggerLivesReceived(int amount) { OnLivesReceived.Raise(amount); }
    void TriggerSectionCompleteRewardsReceived(const SectionRewards& rewards) {
        OnSectionCompleteRewardsReceived.Raise(rewards);
    }
    void TriggerPlaySectionCompleteRewardsFeedback(const SectionRewards& rewards) {
        OnPlaySectionCompleteRewardsFeedback.Raise(rewards);
    }
    void TriggerInLevelShopPurchaseComplete(const ShopOfferFeedback& offer, SpawnerSettings settings) {
        OnInLevelShopPurchaseComplete.Raise(offer, std::move(settings));
    }
    void TriggerPlayShopOfferPurchaseFeedback(const ShopOfferFeedback& offer) {
        OnPlayShopOfferPurchaseFeedback.Raise(offer);
    }
    void TriggerShopOfferPurchaseCompleted(const ShopOfferFeedback& offer) {
        OnShopOfferPurchaseCompleted.Raise(offer);
    }
    void TriggerLevelStarted() { OnLevelStarted.Raise(); }
    void TriggerLevelDestroyed() { OnLevelDestroyed.Raise(); }
};

}  // namespace korvel::Plovets::UI::Feedback
