// The panel the reward icons fly on. It keeps the authored burst settings per icon kind,
// makes a burst for every request (none for a kind without settings), and relays each
// burst's events to the per-flow controllers while the burst is alive. The controllers are
// made on the first open and reset on every close.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/UI/Feedback/Controllers/BundlePurchaseUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/IdleCoinGeneratorUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/InLevelShopPurchaseUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/LevelSuccessUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/LivesSystemUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/PiggyBankUIFeedbackController.h"
#include "game/UI/Feedback/Controllers/RewardDisplay.h"
#include "game/UI/Feedback/Controllers/SectionCompleteRewardsFeedbackController.h"
#include "game/UI/Feedback/Controllers/SingleShopOfferPurchaseUIFeedbackController.h"
#include "game/UI/Feedback/PoolableUIDisplayPanelProperty.h"

namespace korvel::Plovets::UI::Feedback {

class PoolableUIDisplayPanel final
    : public korvel::Commons::Sorbel::UiPanel<PoolableUIDisplayPanelProperty> {
public:
    using Settings = PoolableUISpawnerSettings;

    // Authored: where bursts place their icons, the settings per kind (one each), and the
    // "+N" displays of the flows.
    engine::Handle<engine::Transform> poolParent;
    std::vector<std::shared_ptr<const Settings>> spawnerSettings;
    Controllers::RewardDisplay idleCoinReward;
    engine::Handle<engine::GameObject> idleCoinPremiumRoot;
    engine::Handle<engine::GameObject> idleCoinPremiumBackground;
    engine::Handle<engine::Text> idleCoinPremiumText;
    engine::Handle<engine::Text> idleCoinMultiplierText;
    Controllers::RewardDisplay piggyBankReward;
    Controllers::RewardDisplay inLevelShopReward;
    Controllers::RewardDisplay singleOfferReward;
    // The several-currency flows: the root shown while their bursts play, the bundle's coin
    // text, its pause between bursts and its spawn points per kind.
    engine::Handle<engine::GameObject> sectionRewardRoot;
    engine::Handle<engine::GameObject> bundleRewardRoot;
    engine::Handle<engine::Text> bundleCoinAmountText;
    float bundleDelayBetweenRewardAnimations = 1.0f;
    std::vector<PoolableRewardContainer> bundleRewardContainers;

    ~PoolableUIDisplayPanel() override;

    // A second entry of one kind throws std::invalid_argument naming the kind.
    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    void InitializeSettingsMap();
    void OnOpened() override;
    void OnClosed() override;

    // A request for a burst; dropped when neither it nor the panel has settings for its kind.
    void OnCreateUISpawner(const PoolableUISpawnerParameters& parameters);

    [[nodiscard]] const std::vector<std::shared_ptr<PoolableUISpawner>>& ActiveSpawners() const {
        return activeSpawners;
    }
    [[nodiscard]] Controllers::LivesSystemUIFeedbackController* LivesController() const {
        return livesSystemUIFeedbackController.get();
    }
    [[nodiscard]] Controllers::IdleCoinGeneratorUIFeedbackController* IdleCoinController() const {
        return idleCoinFeedbackController.get();
    }
    [[nodiscard]] Controllers::SectionCompleteRewardsFeedbackController* SectionRewardsController()
        const {
        return sectionCompleteRewardsFeedbackController.get();
    }
    [[nodiscard]] Controllers::BundlePurchaseUIFeedbackController* BundleController() const {
        return bundlePurchaseUIFeedbackController.get();
    }

private:
    struct Relay {
        std::shared_ptr<PoolableUISpawner> spawner;
        std::vector<std::pair<engine::Event<PoolableUISpawner&>*, engine::EventToken>> tokens;
    };

    void InitializeControllers();
    void SubscribePropertyEvents();
    void UnsubscribePropertyEvents();
    [[nodiscard]] bool IsActiveSpawner(const PoolableUISpawner& spawner) const;
    void Subscribe(const std::shared_ptr<PoolableUISpawner>& spawner);
    void OnSpawnerKilled(PoolableUISpawner& spawner);
    // The controllers that get a given burst event, in the order they are told.
    template <class F>
    void Tell(std::initializer_list<Controllers::FeedbackControllerBase*> controllers, F call) {
        for (auto* controller : controllers) {
            if (controller)
                call(*controller);
        }
    }

    bool controllersInitialized = false;
    std::unique_ptr<Controllers::LevelSuccessUIFeedbackController> levelSuccessUIFeedbackController;
    std::unique_ptr<Controllers::IdleCoinGeneratorUIFeedbackController> idleCoinFeedbackController;
    std::unique_ptr<Controllers::PiggyBankUIFeedbackController> piggyBankUIFeedbackController;
    std::unique_ptr<Controllers::InLevelShopPurchaseUIFeedbackController>
        inLevelShopPurchaseUIFeedbackController;
    std::unique_ptr<Controllers::SingleShopOfferPurchaseUIFeedbackController>
        singleShopOfferPurchaseUIFeedbackController;
    std::unique_ptr<Controllers::LivesSystemUIFeedbackController> livesSystemUIFeedbackController;
    std::unique_ptr<Controllers::SectionCompleteRewardsFeedbackController>
        sectionCompleteRewardsFeedbackController;
    std::unique_ptr<Controllers::BundlePurchaseUIFeedbackController>
        bundlePurchaseUIFeedbackController;
    std::map<PoolableUIType, std::shared_ptr<const Settings>> settingsMap;
    std::vector<std::shared_ptr<PoolableUISpawner>> activeSpawners;
    std::vector<Relay> relays;
    // Bursts dropped from the active list while one of them is still inside its own kill;
    // released on the next request or close.
    std::vector<std::shared_ptr<PoolableUISpawner>> retired;
    std::vector<engine::Subscription> propertySubscriptions;
};

}  // namespace korvel::Plovets::UI::Feedback
