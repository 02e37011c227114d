// Drawing the cash-register popup and passing its buttons on.
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorPanel.h"

#include <string>

#include "game/Gameflow/FtueFlow/FtueFlags.h"
#include "game/UI/Feedback/PoolableUISpawnerParameters.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

namespace {

// Draws the popup from its property and forwards clicks to the property's commands, deciding
// nothing about coins itself. UpdatePanel redraws everything from the property, once on opening
// and again on each update event; a separate event starts the coin burst. Both subscriptions last
// only from OnOpened to OnClosed, so a collection must be announced while the panel is still open.
// The small helpers skip handles that point to nothing, so a layout may lack a button or text.
void Interactable(const engine::Handle<engine::Button>& button, bool on) {
    if (auto* b = button.Get())
        b->SetInteractable(on);
}

void Shown(const engine::Handle<engine::Button>& button, bool on) {
    if (auto* b = button.Get())
        b->gameObject().SetActive(on);
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}

}  // namespace

korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> IdleCoinGeneratorPanel::Initialize(
    korvel::Commons::Sorbel::IUiWindowManager& manager) {
    // The buttons start disabled and the skip button hidden, so none can act before the first
    // UpdatePanel sets their real state.
    Interactable(collectCoinButton, false);
    Interactable(watchRvAndCollectCoinButton, false);
    Shown(skipRvButton, false);
    return UiPanel::Initialize(manager);
}

void IdleCoinGeneratorPanel::OnOpened() {
    if (property) {
        updated_ = property->OnPropertiesUpdated.SubscribeScoped([this] { UpdatePanel(); });
        collected_ = property->OnCoinCollected.SubscribeScoped(
            [this](int total, bool video, int multiplier) { OnCoinCollected(total, video, multiplier); });
    }
    // The property was filled before opening, when this panel was not yet listening, so the first
    // draw cannot wait for an event.
    UpdatePanel();
    UiPanel::OnOpened();
    // A tutorial may wait for the cash register to be opened.
    Gameflow::FtueFlow::FtueFlags::Instance().SetFlag(
        Gameflow::FtueFlow::Domain::FlagTypes::IdleCoinGeneratorPanel);
}

void IdleCoinGeneratorPanel::OnClosed() {
    // The property outlives the panel and these handlers capture this, so they must be dropped on
    // closing.
    updated_ = {};
    collected_ = {};
    UiPanel::OnClosed();
}

void IdleCoinGeneratorPanel::UpdatePanel() {
    if (!property)
        return;
    const bool ready = property->isReadyToCollect;
    // With 30 of 100 coins the text reads "30 / 100 Coins" with "Collecting..." below it; once
    // ready, the second line is "Full!".
    Write(rewardText, std::to_string(property->CurrentCoin) + " / " +
                          std::to_string(property->CoinCapacity) + " Coins\n" +
                          (ready ? "Full!" : "Collecting...") + "\n");
    Write(messageText, ready ? FullMessage : CollectingMessage);
    const std::string collectTimes = "Collect x" + std::to_string(property->RVCoinMultiplier);
    Write(watchRVButtonText, collectTimes);
    Write(skipRVButtonText, collectTimes);
    Interactable(collectCoinButton, ready);
    Interactable(watchRvAndCollectCoinButton, ready);
    Interactable(skipRvButton, ready);
    // The video and skip buttons share one label and one enabled state, and exactly one of them is
    // shown, depending on the skip token.
    Shown(watchRvAndCollectCoinButton, !property->HasRVSkip);
    Shown(skipRvButton, property->HasRVSkip);
}

void IdleCoinGeneratorPanel::CollectButton() {
    if (property && property->OnCollectCoinCommand)
        property->OnCollectCoinCommand();
}

void IdleCoinGeneratorPanel::WatchVideoButton() {
    if (property && property->OnWatchRVAndCollectCoinCommand)
        property->OnWatchRVAndCollectCoinCommand();
}

void IdleCoinGeneratorPanel::CloseButton() {
    if (property && property->OnCloseIdleCoinPanelCommand)
        property->OnCloseIdleCoinPanelCommand();
}

void IdleCoinGeneratorPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                                  int priority) {
    // Only a click at priority 0 counts as closing, and it takes the same route as the close
    // button; other overlay interactions are ignored.
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0)
        CloseButton();
}

void IdleCoinGeneratorPanel::OnCoinCollected(int totalAmount, bool rvWatched, int multiplier) {
    // The controller is held weakly; without it the burst is skipped, which does not affect the
    // collection itself.
    auto feedback = property ? property->FeedbackController.lock() : nullptr;
    if (!feedback)
        return;
    Feedback::PoolableUISpawnerParameters burst;
    burst.type = Feedback::PoolableUIType::Coin;
    burst.rewardSource = Feedback::RewardSource::IdleCoinGenerator;
    // Only a video collection passes the panel's own spawner settings; a plain one passes null.
    burst.defaultSettings = rvWatched ? defaultUISpawnerSettings : nullptr;
    if (auto* spawn = coinSpawnPos.Get())
        burst.spawnPos = spawn->transform().position();
    burst.isPremium = rvWatched;
    burst.multiplier = multiplier;
    // The total already includes the video bonus, so it must not be multiplied again: 100 coins at
    // x3 arrive here as 300 with multiplier 3.
    burst.totalAmount = totalAmount;
    feedback->CreateASpawner(burst, nullptr);
}

}  // namespace korvel::Plovets::UI::Views::IdleCoin
