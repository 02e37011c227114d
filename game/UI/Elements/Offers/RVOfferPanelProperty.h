// What the two video offers of a level share in their view models: the watch and close
// commands, the video's answer the popup hears while it is open, and the game-time timers
// that reveal its no-thanks button. They use the layer overlay.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements::Offers {

class RVOfferPanelProperty : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return true; }

    std::function<void()> OnWatchRVCommand;
    std::function<void()> OnClosePanelCommand;
    // Raised by the view with the video's answer.
    engine::Event<bool> OnRVWatched;
    // The answer the popup listens to while it is open.
    engine::Event<bool>& ResultEvent() { return OnRVWatched; }
    // None: the no-thanks button shows at once.
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> Timers;
};

}  // namespace korvel::Plovets::UI::Elements::Offers
