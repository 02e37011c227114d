// The view model of the golden-hammer offer popup that a failed edit commit
// opens: the hammers still missing, its close and buy commands, and the end
// of the hammer transaction.
#pragma once

#include <functional>
#include <string>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements {

class GoldenHammerOfferProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    int amount = 0;
    std::function<void()> OnClosePanelCommand;
    std::function<void()> OnSendMeToStoreToBuyHammersCommand;
    std::function<void(const std::string&, int)> OnUpdateCurrencyUICommand;

    engine::Event<bool> OnHammerTransactionResulted;
    void TriggerTransaction(bool hasSuccess) {
        if (OnHammerTransactionResulted.ListenerCount() > 0)
            OnHammerTransactionResulted.Raise(hasSuccess);
    }
};

}  // namespace korvel::Plovets::UI::Elements
