// The view model of the golden-hammer offer popup that a failed edit commit
// opens: the hammers still missing, its close and buy commands, and the end
// of the hammer purchase.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::UI::Elements {

class GoldenHammerOfferProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    int amount = 0;
    std::function<void()> OnClosePanelCommand;
    std::function<void()> OnSendMeToStoreToBuyHammersCommand;
    std::function<void(const std::string&, int)> OnUpdateCurrencyUICommand;
    // None: the no-thanks button shows at once.
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> Timers;
    // Written by the popup when it opens: the world point of its hammer badge, where the
    // bought hammers start their flight, and how many hammers one flying icon stands for.
    engine::Vector3 IconSpawnPoint = engine::Vector3::zero();
    int HammersPerIcon = 1;
    // Written by the popup when it opens: the shop offer its buy button sells.
    std::string ShopOfferId;

    // Raised with the purchase's answer only: true once the hammers are in the wallet.
    engine::Event<bool> OnHammerTransactionResulted;
    void TriggerTransaction(bool hasSuccess) {
        if (OnHammerTransactionResulted.ListenerCount() > 0)
            OnHammerTransactionResulted.Raise(hasSuccess);
    }
    // The answer the popup listens to while it is open.
    engine::Event<bool>& ResultEvent() { return OnHammerTransactionResulted; }
};

}  // namespace korvel::Plovets::UI::Elements
