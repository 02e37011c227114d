// The start of a purchase from a shop view's press, the same for the shop tab and the offer
// popups: a press before the shop is up is refused at once; otherwise the input blocker takes
// the presses, the offer and the press's completion are kept for the answer, and the shop's
// processor is asked.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "commons/shopsystem/IShopOfferProcessor.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "game/UI/Views/Blockers/InputBlockerView.h"

namespace korvel::Plovets::UI::Views {

class ShopPurchase {
public:
    using Offer = std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>;
    using Completed = korvel::Commons::ShopSystem::IShopOfferProcessor::ProcessingCompleteCallback;

    // Without a processor or an offer, onComplete and then refused hear (false, "") at once,
    // rather than leaving the press waiting for ever. Otherwise the blocker (may be null) is
    // shown before the processor is asked, since a coin payment answers inside the call and
    // the answer closes the blocker; answered hears the processor's answer.
    void Start(korvel::Commons::ShopSystem::IShopOfferProcessor* processor,
               Blockers::InputBlockerView* blocker, Offer offer, Completed onComplete,
               const Completed& refused, Completed answered) {
        if (processor == nullptr || !offer) {
            if (onComplete)
                onComplete(false, "");
            if (refused)
                refused(false, "");
            return;
        }
        if (blocker != nullptr)
            blocker->Open(true, false);
        offer_ = offer;
        onComplete_ = std::move(onComplete);
        // The processor is handed this call's own offer: the answer may take the kept one
        // before ProcessOffer returns.
        processor->ProcessOffer(offer, std::move(answered));
    }

    // For the answer: the offer being bought and the press's completion, each given once.
    [[nodiscard]] Offer TakeOffer() { return std::exchange(offer_, nullptr); }
    [[nodiscard]] Completed TakeCompletion() { return std::exchange(onComplete_, {}); }

private:
    Offer offer_;
    Completed onComplete_;
};

}  // namespace korvel::Plovets::UI::Views
