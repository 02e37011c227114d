// The piggy-bank panel: what the bank holds against its capacity, whether it is still
// filling or full, its price and the buy button (usable only when full); a failed buy shows
// the shop's message.
#pragma once

#include <string>

#include "commons/piggybanksystem/Ui/PiggyBankPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

class PiggyBankPanel final : public korvel::Commons::Sorbel::UiPanel<PiggyBankPanelProperty> {
public:
    engine::Handle<engine::Button> purchaseButton;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> rewardsText;
    engine::Handle<engine::Text> descriptionText;
    std::string textOnFull;
    std::string textOnCollecting;
    // Shown on the buy button while the store gives no price.
    std::string costFallbackText;
    engine::Handle<engine::Animator> notificationMsgAnimator;
    std::string displayTriggerId = "Display";
    engine::Handle<engine::Text> notificationMsgTxt;

    // The rewards lines for a holder, a capacity and a state.
    [[nodiscard]] static std::string RewardsText(const PiggyBankRewardHolder& rewards, int capacity,
                                                 PiggyBankState state);

    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;
    void CloseButton();
    void PurchaseButton();
    void Refresh();

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnPurchaseAttemptCompleted(bool isSuccessful, const std::string& message);

    engine::Subscription updated_;
    engine::Subscription attempted_;
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
