// The tutorial screen's view model: the tutorial view's targets (shared with
// its registry), the control, the game flow's state announcements (the block
// tracker follows them) and where the stage's pieces are read. No layer
// overlay: the screen has overlays of its own.
#pragma once

#include <memory>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/UI/Elements/Ftue/BlockTracker.h"
#include "game/UI/Elements/Ftue/FtueTargetRegistry.h"

namespace korvel::Plovets::UI::Elements::Ftue {

class FtueScreenProperties final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    std::shared_ptr<FtueTargetRegistry> targets;
    std::weak_ptr<FtueTarget::Control> ftueControl;
    engine::Event<Gameflow::GameFlowState>* flowStateChanged = nullptr;
    BlockTracker::PieceSource pieces;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
