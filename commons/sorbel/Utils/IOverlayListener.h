// Hears presses on a layer overlay. priority 0 is the newest listener (the
// element on top), 1 the one opened before it, and so on.
#pragma once

#include "commons/sorbel/Domain/InteractionType.h"

namespace korvel::Commons::Sorbel {

class IOverlayListener {
public:
    virtual ~IOverlayListener() = default;
    virtual void OnOverlayInteraction(InteractionType type, int priority) = 0;
};

}  // namespace korvel::Commons::Sorbel
