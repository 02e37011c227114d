// The overlay of one layer: a full-layer blocker shown while at least one
// open element on the layer asks for it. A click, press or release on it is
// relayed to those elements, newest first, with priority 0 for the newest.
#pragma once

#include <vector>

#include "commons/sorbel/Domain/InteractionType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"

namespace korvel::Commons::Sorbel {

class UiElement;

class OverlayController final : public engine::Component,
                                public engine::IPointerClickHandler,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // Hides the overlay.
    void Initialize();
    // Shows or hides the overlay object; hiding forgets every listener.
    void SetState(bool isActive);
    bool IsActive() const;
    void SetListeningElement(UiElement& listener);
    void RemoveListeningElement(UiElement& listener);
    std::size_t ListenerCount() const { return listeners_.size(); }

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void SendInteraction(InteractionType type);

private:
    std::vector<engine::Handle<UiElement>> listeners_;
};

}  // namespace korvel::Commons::Sorbel
