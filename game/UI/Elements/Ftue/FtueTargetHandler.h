// The tutorial view's registry of targets: it hears targets announce
// themselves, keeps them by id and group, and lifts them over the tutorial
// screen's overlay and back under their own parent.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/UI/Elements/Ftue/FtueTargetRegistry.h"

namespace korvel::Plovets::UI::Elements::Ftue {

class FtueTargetHandler {
public:
    // Registers every target that exists already and listens for the rest.
    explicit FtueTargetHandler(std::weak_ptr<FtueTarget::Control> control);
    FtueTargetHandler(const FtueTargetHandler&) = delete;
    FtueTargetHandler& operator=(const FtueTargetHandler&) = delete;

    const std::shared_ptr<FtueTargetRegistry>& Registry() const { return registry_; }
    void SetOverlayRoot(engine::Transform* root) { overlayRoot = root; }

    // False when the id names no target or the target is over the overlay already.
    [[nodiscard]] bool MoveOverTheOverlay(const std::string& id);
    // False when the target was not moved over it.
    [[nodiscard]] bool RestoreUnderTheOverlay(const std::string& id);
    [[nodiscard]] bool IsOverTheOverlay(const std::string& id) const {
        return originalParents.count(id) != 0;
    }

private:
    void Register(FtueTarget& target);
    void OnVisible(FtueTarget& target);
    void OnDestroying(FtueTarget& target);

    std::shared_ptr<FtueTargetRegistry> registry_ = std::make_shared<FtueTargetRegistry>();
    // How a lifted UI target sat in its own parent, to sit there again.
    struct Placing {
        engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    // Target id -> the parent it had before it was lifted over the overlay.
    std::map<std::string, engine::Handle<engine::Transform>> originalParents;
    std::map<std::string, Placing> originalPlacings;
    engine::Handle<engine::Transform> overlayRoot;
    std::weak_ptr<FtueTarget::Control> control;
    engine::Subscription registered_;
    engine::Subscription visible_;
    engine::Subscription destroying_;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
