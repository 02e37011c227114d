// Drawing the piggy-bank panel.
#include "commons/piggybanksystem/Ui/PiggyBankPanel.h"

#include <cctype>

namespace korvel::Commons::PiggyBankSystem::Ui {

// Draws the panel from its property and sends its clicks back through the property's commands.
// Refresh runs once on opening and again at each property update, as long as the subscriptions
// taken in OnOpened are held. A buy's answer comes by an event of its own and touches only the
// notification, not the drawn values.
std::string PiggyBankPanel::RewardsText(const PiggyBankRewardHolder& rewards, int capacity,
                                        PiggyBankState state) {
    std::string text;
    // An empty holder still gets a line: with capacity 2000 it reads "0 / 2000 Coins".
    if (rewards.Rewards.empty()) {
        text = "0 / " + std::to_string(capacity) + " Coins\n";
    } else {
        for (const auto& [id, amount] : rewards.Rewards) {
            std::string name = id;
            // 150 of "coin" reads "150 / 2000 Coins". The cast is needed because toupper accepts
            // no negative character values, which a plain char may hold.
            if (!name.empty())
                name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            text += std::to_string(amount) + " / " + std::to_string(capacity) + " " + name + "s\n";
        }
    }
    // Every state but Collecting reads "Full!", NA included.
    text += state == PiggyBankState::Collecting ? "Collecting..." : "Full!";
    return text;
}

void PiggyBankPanel::OnOpened() {
    // The property is filled before the panel opens and raises no event for it, so the first draw
    // has to happen here.
    Refresh();
    if (property) {
        updated_ = property->OnPropertyUpdated.SubscribeScoped([this] { Refresh(); });
        attempted_ = property->OnPurchaseAttemptCompleted.SubscribeScoped(
            [this](bool ok, const std::string& message) { OnPurchaseAttemptCompleted(ok, message); });
    }
    UiPanel::OnOpened();
}

void PiggyBankPanel::OnClosed() {
    // The view keeps its property between openings, so the subscriptions must end here for later
    // events not to reach a closed panel.
    updated_ = {};
    attempted_ = {};
    UiPanel::OnClosed();
}

void PiggyBankPanel::Refresh() {
    if (!property)
        return;
    if (auto* button = purchaseButton.Get())
        button->SetInteractable(property->State == PiggyBankState::Full);
    if (auto* cost = costText.Get())
        cost->SetText(property->CostText.empty() ? costFallbackText : property->CostText);
    if (auto* rewards = rewardsText.Get())
        rewards->SetText(RewardsText(property->RewardHolder, property->CoinCapacity, property->State));
    if (auto* description = descriptionText.Get())
        description->SetText(property->State == PiggyBankState::Collecting ? textOnCollecting
                                                                           : textOnFull);
}

void PiggyBankPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                          int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0)
        CloseButton();
}

void PiggyBankPanel::CloseButton() {
    if (property && property->OnCloseCommand)
        property->OnCloseCommand();
}

void PiggyBankPanel::PurchaseButton() {
    if (property && property->OnPurchaseCommand)
        property->OnPurchaseCommand();
}

void PiggyBankPanel::OnPurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
    // Success shows no text here; the view closes the panel right after raising it.
    if (isSuccessful || message.empty())
        return;
    if (auto* text = notificationMsgTxt.Get())
        text->SetText(message);
    // Reset first, so a message already showing plays again.
    if (auto* animator = notificationMsgAnimator.Get()) {
        animator->ResetTrigger(displayTriggerId);
        animator->SetTrigger(displayTriggerId);
    }
}

}  // namespace korvel::Commons::PiggyBankSystem::Ui
