// Following the stage's pieces with tutorial targets.
#include "game/UI/Elements/Ftue/BlockTracker.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::Ftue {

// Turns the world points of the stage's pieces into canvas points and puts tutorial targets there.
// Activate stores the canvas, switches tracking on and runs a first step at once; each later step
// asks the piece source for a new list and pairs it with both target lists by index. Place is the
// one way a target is shown, moved or hidden. Deactivate hides both lists, and Track then does
// nothing until the next Activate.
void BlockTracker::Activate(engine::Canvas* canvas) {
    canvas_ = canvas;
    isTrackingActive = true;
    Track();
}

void BlockTracker::Deactivate() {
    for (const auto* list : {&targets, &goalTargets}) {
        for (const auto& target : *list) {
            Place(target.Get(), nullptr);
        }
    }
    isTrackingActive = false;
}

// Maps the viewport onto the canvas rectangle, with corner 0 as its origin and corner 2 opposite.
// For corners (0, 0) and (1080, 1920), a viewport point (0.5, 0.25) gives (540, 480) before the
// offset. Depth is dropped. Without a camera or canvas the world point comes back unchanged, with
// no offset added.
engine::Vector3 BlockTracker::ToCanvas(engine::Vector3 world) const {
    const engine::Camera* camera = engine::Camera::main();
    engine::Canvas* canvas = canvas_.Get();
    if (camera == nullptr || canvas == nullptr) {
        return world;
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    const auto corners = engine::UiFactory::RectOf(canvas->gameObject()).GetWorldCorners();
    const engine::Vector3 size = corners[2] - corners[0];
    return {corners[0].x + viewport.x * size.x + offset.x,
            corners[0].y + viewport.y * size.y + offset.y, 0.0f};
}

void BlockTracker::Place(FtueTarget* target, const engine::Vector3* point) {
    if (target == nullptr) {
        return;
    }
    if (point == nullptr) {
        target->Hide();
        return;
    }
    target->Show();
    target->MoveTo(*point);
}

void BlockTracker::Track() {
    if (!isTrackingActive || !pieces_) {
        return;
    }
    const auto pieces = pieces_();
    // No list leaves the targets as they are, whereas an empty list hides them all.
    if (!pieces) {
        return;
    }
    // The two target lists may differ in length, so the loop runs to the longer one. With two
    // pieces and three targets, target 2 gets a null point and is hidden.
    for (std::size_t i = 0; i < targets.size() || i < goalTargets.size(); ++i) {
        const bool present = i < pieces->size();
        if (i < targets.size()) {
            const engine::Vector3 at = present ? ToCanvas((*pieces)[i].position) : engine::Vector3();
            Place(targets[i].Get(), present ? &at : nullptr);
        }
        if (i < goalTargets.size()) {
            const engine::Vector3 at = present ? ToCanvas((*pieces)[i].goal) : engine::Vector3();
            Place(goalTargets[i].Get(), present ? &at : nullptr);
        }
    }
}

}  // namespace korvel::Plovets::UI::Elements::Ftue
