// The one entry point for reward feedback: it opens the panel the icons fly on when needed,
// raises each flow's request on it, keeps every burst made since the last level change so a
// level start or end can kill them all, and plays the skip-token animation.
//
// A callback given with a burst request belongs to that request alone: it gets the burst the
// request made, or none when the request was dropped (no settings for its kind, or the panel
// could not open), and is never handed to a later burst.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "game/UI/Feedback/IRVSkipFeedbackController.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Feedback/PoolableUIDisplayPanelProperty.h"
#include "game/UI/Feedback/RVSkipFeedbackDisplayPanelProperty.h"
#include "game/UI/Views/ILivesFeedback.h"

namespace korvel::Plovets::UI::Feedback {

class UIFeedbackController final : public IRVSkipFeedbackController, public Views::ILivesFeedback {
public:
    static constexpr const char* DisplayPanel = "PoolableUIDisplayPanel";
    static constexpr const char* RVSkipPanel = "RVSkipFeedbackDisplayPanel";
    static constexpr const char* ExtraTimeOfferPopup = "ExtraTimeOfferPopup";

    using SpawnerCallback = std::function<void(const std::shared_ptr<PoolableUISpawner>&)>;

    // What the flows need of the rest of the game.
    struct Services {
        std::shared_ptr<const Infrastructure::PoolSystem> pools;
        std::function<int()> currentLives;
        std::function<void(bool)> pauseLevelTimer;
    };

    // root lives for the whole run.
    UIFeedbackController(korvel::Commons::Sorbel::IUiWindowManager& root, Services services);
    // The panels may keep the properties longer: their hooks back here are cut.
    ~UIFeedbackController() override;
    UIFeedbackController(const UIFeedbackController&) = delete;
    UIFeedbackController& operator=(const UIFeedbackController&) = delete;

    void SetHelperViews(std::shared_ptr<ITopIndicatorsView> topIndicatorsView);
    [[nodiscard]] bool IsActive(const std::string& name) const;

    void LevelStarted();
    void LevelDestroying();
    void KillSpawners();

    // Asks for one burst; onSpawnerCreated (may be empty) gets the burst before any flow has
    // seen it, or none when the request was dropped.
    void CreateASpawner(const PoolableUISpawnerParameters& spawnerParameters,
                        SpawnerCallback onSpawnerCreated);

    void OnRewardReceived(RewardSource source, const std::string& reward, int amount);
    void LivesReceived(int amount) override;
    void InLevelShopPurchaseComplete(const ShopOfferFeedback& offer,
                                     std::shared_ptr<const PoolableUISpawnerSettings> settings);
    void ShopOfferPurchaseCompleted(const ShopOfferFeedback& offer);
    void PlayShopOfferPurchaseFeedback(const ShopOfferFeedback& offer);
    // A completed section's rewards, already in the wallet: held back on the top bar while
    // the section-complete panel shows them, then flown burst after burst from their slots.
    void SectionCompleteRewardsReceived(const std::vector<SectionRewardFeedbackContainer>& rewards);
    void PlaySectionCompleteRewardsFeedback(
        const std::vector<SectionRewardFeedbackContainer>& rewards);

    void PlayRVSkipFeedback(std::function<void()> onRVSkipFeedbackPlayed) override;
    void OnSkipItFeedbackAnimationPlayed();

    [[nodiscard]] const std::vector<std::shared_ptr<PoolableUISpawner>>& Spawners() const {
        return spawners;
    }
    [[nodiscard]] const std::shared_ptr<PoolableUIDisplayPanelProperty>& DisplayProperty() const {
        return poolableUIDisplayPanelProperty;
    }
    [[nodiscard]] const std::shared_ptr<RVSkipFeedbackDisplayPanelProperty>& RVSkipProperty() const {
        return rvSkipFeedbackDisplayPanelProperty;
    }

private:
    void SetupProperties();
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner);
    void TryToOpenPanel(const std::string& name,
                        std::shared_ptr<korvel::Commons::Sorbel::IUiProperty> property);
    void TryToClosePanel(const std::string& name);
    void OpenDisplayPanel();
    void EndOfLevel();

    korvel::Commons::Sorbel::IUiWindowManager* sorbel;
    Services services_;
    std::shared_ptr<ITopIndicatorsView> topIndicatorsView;
    std::shared_ptr<PoolableUIDisplayPanelProperty> poolableUIDisplayPanelProperty;
    std::shared_ptr<RVSkipFeedbackDisplayPanelProperty> rvSkipFeedbackDisplayPanelProperty;
    std::function<void()> onRVSkipFeedbackPlayed;
    SpawnerCallback onSpawnerCreatedCallback;
    std::vector<std::shared_ptr<PoolableUISpawner>> spawners;
};

}  // namespace korvel::Plovets::UI::Feedback
