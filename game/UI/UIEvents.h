// Process-wide notifications that the no-ads offer popup or the
// purchase-completed popup opened (true) or closed (false). Each trigger
// raises its event only when it has listeners.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Plovets::UI {

class UIEvents {
public:
    static inline engine::Event<bool> OnNoAdsOfferPopupStatusChanged;
    static inline engine::Event<bool> OnPaymentCompletedPopupStatusChanged;

    static void TriggerNoAdsOfferPopupStatusChanged(bool active) {
        Raise(OnNoAdsOfferPopupStatusChanged, active);
    }
    static void TriggerPaymentCompletedPopupStatusChanged(bool active) {
        Raise(OnPaymentCompletedPopupStatusChanged, active);
    }

private:
    static void Raise(engine::Event<bool>& event, bool active) {
        if (event.ListenerCount() > 0) {
            event.Raise(active);
        }
    }
};

}  // namespace korvel::Plovets::UI
