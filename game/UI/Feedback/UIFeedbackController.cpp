// Opening the feedback panels, raising the flows' requests and ending bursts at level changes.
#include "game/UI/Feedback/UIFeedbackController.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"

namespace korvel::Plovets::UI::Feedback {

namespace Sorbel = korvel::Commons::Sorbel;

// Turns requests from the game's flows into events on two view models that live as long as the
// controller. A flow first opens the display panel and then raises its event; bursts made in
// answer come back through OnSpawnerCreated and are kept until a level starts or is destroyed. The
// skip token has its own panel and a pending callback. Both pending callbacks are emptied before
// they are called, so each runs at most once. The window manager is held by plain pointer and must
// outlive the controller.
UIFeedbackController::UIFeedbackController(Sorbel::IUiWindowManager& root, Services services)
    : sorbel(&root), services_(std::move(services)) {
    SetupProperties();
}

// These three hooks capture this controller, and a panel may still share the properties after it
// is gone. Clearing them keeps a late event from calling into a destroyed object.
UIFeedbackController::~UIFeedbackController() {
    poolableUIDisplayPanelProperty->OnSpawnerCreated = {};
    poolableUIDisplayPanelProperty->IsExtraTimeOfferOpen = {};
    rvSkipFeedbackDisplayPanelProperty->OnAnimationPlayed = {};
}

void UIFeedbackController::SetHelperViews(std::shared_ptr<ITopIndicatorsView> topIndicators) {
    // The properties stay the same objects: an open panel keeps hearing them.
    topIndicatorsView = std::move(topIndicators);
    poolableUIDisplayPanelProperty->TopIndicatorsView = topIndicatorsView;
}

void UIFeedbackController::SetupProperties() {
    auto display = std::make_shared<PoolableUIDisplayPanelProperty>();
    display->Sorbel = sorbel;
    display->TopIndicatorsView = topIndicatorsView;
    display->OnSpawnerCreated = [this](const std::shared_ptr<PoolableUISpawner>& spawner) {
        OnSpawnerCreated(spawner);
    };
    display->Pools = services_.pools;
    display->CurrentLives = services_.currentLives;
    // Asks the window manager at each call, so the answer follows the popup as it opens and
    // closes.
    display->IsExtraTimeOfferOpen = [this] { return IsActive(ExtraTimeOfferPopup); };
    display->PauseLevelTimer = services_.pauseLevelTimer;
    poolableUIDisplayPanelProperty = std::move(display);
    auto rvSkip = std::make_shared<RVSkipFeedbackDisplayPanelProperty>();
    rvSkip->OnAnimationPlayed = [this] { OnSkipItFeedbackAnimationPlayed(); };
    rvSkipFeedbackDisplayPanelProperty = std::move(rvSkip);
}

bool UIFeedbackController::IsActive(const std::string& name) const {
    return sorbel->IsActive(name, std::nullopt, false);
}

// An active panel is left as it is, so flows can call this before every event. A failed open is
// only logged, and the caller carries on.
void UIFeedbackController::TryToOpenPanel(const std::string& name,
                                          std::shared_ptr<Sorbel::IUiProperty> property) {
    if (IsActive(name))
        return;
    auto result = sorbel->Open(name, std::move(property), "", false);
    if (!result.IsSuccess())
        engine::Debug::LogError("Failed to open " + name + ". Error: " + result.error().message());
}

void UIFeedbackController::TryToClosePanel(const std::string& name) {
    if (!IsActive(name))
        return;
    auto result = sorbel->Close(name, std::nullopt);
    if (!result.IsSuccess())
        engine::Debug::LogError("Failed to close " + name + ". Error: " + result.error().message());
}

void UIFeedbackController::OpenDisplayPanel() {
    TryToOpenPanel(DisplayPanel, poolableUIDisplayPanelProperty);
}

void UIFeedbackController::LevelStarted() {
    // Raised before EndOfLevel, which closes the panel that should hear it.
    poolableUIDisplayPanelProperty->TriggerLevelStarted();
    EndOfLevel();
}

void UIFeedbackController::LevelDestroying() {
    poolableUIDisplayPanelProperty->TriggerLevelDestroyed();
    EndOfLevel();
}

void UIFeedbackController::EndOfLevel() {
    KillSpawners();
    TryToClosePanel(DisplayPanel);
    // A skip token already spent still gives its reward, once, when its animation is cut.
    if (auto pending = std::exchange(onRVSkipFeedbackPlayed, {}))
        pending();
    // Closing the panel during its clip makes it report the animation as played, which leads back
    // to OnSkipItFeedbackAnimationPlayed. The callback was taken out above, so the reward is not
    // given a second time.
    TryToClosePanel(RVSkipPanel);
}

void UIFeedbackController::KillSpawners() {
    // The list is moved out before the loop: a kill raises events, and a handler that creates a
    // burst then adds to the fresh list instead of changing the one being walked. The local copy
    // also keeps each spawner alive through its own kill.
    auto all = std::exchange(spawners, {});
    for (const auto& spawner : all)
        spawner->KillSpawner();
}

void UIFeedbackController::CreateASpawner(const PoolableUISpawnerParameters& spawnerParameters,
                                          SpawnerCallback onSpawnerCreated) {
    OpenDisplayPanel();
    // Stored before the event is raised, because the burst is reported back from inside that call.
    // The check below relies on this.
    onSpawnerCreatedCallback = std::move(onSpawnerCreated);
    poolableUIDisplayPanelProperty->TriggerCreateUISpawner(spawnerParameters);
    // Still pending: the request made no burst. Its caller hears so now, and the callback
    // cannot reach a later, unrelated burst.
    if (auto dropped = std::exchange(onSpawnerCreatedCallback, {})) {
        engine::Debug::LogWarning("[UIFeedbackController] no burst for icon kind " +
                                  std::to_string(static_cast<int>(spawnerParameters.type)));
        // A caller must therefore accept a null spawner. A request made without a callback gets
        // neither this call nor the warning.
        dropped(nullptr);
    }
}

void UIFeedbackController::OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) {
    // Every reported burst is recorded, whichever flow caused it, so a level change can end it. If
    // one request makes several bursts, the first takes the callback and the others are only
    // recorded.
    spawners.push_back(spawner);
    if (auto callback = std::exchange(onSpawnerCreatedCallback, {}))
        callback(spawner);
}

void UIFeedbackController::OnRewardReceived(RewardSource source, const std::string& reward,
                                            int amount) {
    // The panel is opened first so that it can be listening when the event is raised; the other
    // flows below keep the same order.
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerRewardReceived(source, reward, amount);
}

void UIFeedbackController::LivesReceived(int amount) {
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerLivesReceived(amount);
}

void UIFeedbackController::InLevelShopPurchaseComplete(
    const ShopOfferFeedback& offer, std::shared_ptr<const PoolableUISpawnerSettings> settings) {
    OpenDisplayPanel();
    // The settings belong to this one purchase and are passed on with the event, not stored here.
    poolableUIDisplayPanelProperty->TriggerInLevelShopPurchaseComplete(offer, std::move(settings));
}

void UIFeedbackController::ShopOfferPurchaseCompleted(const ShopOfferFeedback& offer) {
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerShopOfferPurchaseCompleted(offer);
}

void UIFeedbackController::PlayShopOfferPurchaseFeedback(const ShopOfferFeedback& offer) {
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerPlayShopOfferPurchaseFeedback(offer);
}

void UIFeedbackController::SectionCompleteRewardsReceived(
    const std::vector<SectionRewardFeedbackContainer>& rewards) {
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerSectionCompleteRewardsReceived(rewards);
}

void UIFeedbackController::PlaySectionCompleteRewardsFeedback(
    const std::vector<SectionRewardFeedbackContainer>& rewards) {
    OpenDisplayPanel();
    poolableUIDisplayPanelProperty->TriggerPlaySectionCompleteRewardsFeedback(rewards);
}

void UIFeedbackController::PlayRVSkipFeedback(std::function<void()> onPlayed) {
    // A token asked for while the last one's animation still plays cuts that animation short:
    // the earlier reward is given now, or its caller would wait for it for ever.
    if (auto earlier = std::exchange(onRVSkipFeedbackPlayed, {}))
        earlier();
    // If the earlier animation's panel is still open, it is reused and the trigger below starts
    // the animation again.
    TryToOpenPanel(RVSkipPanel, rvSkipFeedbackDisplayPanelProperty);
    // Set before the trigger, so the callback is in place by the time the panel can report the
    // end. Until then it stays pending, and the next token or a level change also gives it out.
    onRVSkipFeedbackPlayed = std::move(onPlayed);
    rvSkipFeedbackDisplayPanelProperty->TriggerPlayAnimation();
    Gameflow::GameFx::RaiseFxEvent(Gameflow::GameFx::GameFxEvents::RvSkipLevel);
}

void UIFeedbackController::OnSkipItFeedbackAnimationPlayed() {
    // Reached by the clip's end, a tap or a close during play. An empty callback means the reward
    // was already given, and only the panel remains to be closed.
    if (auto pending = std::exchange(onRVSkipFeedbackPlayed, {}))
        pending();
    TryToClosePanel(RVSkipPanel);
}

}  // namespace korvel::Plovets::UI::Feedback
