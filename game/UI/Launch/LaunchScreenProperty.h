// The launch screen's view model: what to call when the bar has run out, and
// the news that the outside services are ready. The news is remembered, so
// a screen that starts listening after it came still hears of it.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Launch {

class LaunchScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    std::function<void()> OnLoadingAnimationComplete;
    engine::Event<> OnSupportSystemInitialized;

    // Remembers the news and raises the event when anyone listens.
    void TriggerSupportSystemInitialized() {
        supportSystemInitialized_ = true;
        if (OnSupportSystemInitialized.ListenerCount() > 0) {
            OnSupportSystemInitialized.Raise();
        }
    }
    bool HasSupportSystemInitialized() const { return supportSystemInitialized_; }

private:
    bool supportSystemInitialized_ = false;
};

}  // namespace korvel::Plovets::UI::Launch
