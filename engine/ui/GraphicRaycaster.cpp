// UI hits for the event system.
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Reports UI hits to the event system. UiSystem::Raycast takes no canvas and returns the hits in
// one list, so the raycasters agree on a lead through the event system's list, and the others add
// nothing. The canvas on the same object supplies the event camera, or null when there is none.
Camera* GraphicRaycaster::eventCamera() const {
    // Asked for every raycaster on every raycast: the world's canvas bit
    // finds the canvas without a cast per component.
    const Canvas* canvas =
        World::FirstOn<Canvas>(gameObject(), World::Of(gameObject()).RegistryBit<Canvas>());
    return canvas != nullptr ? canvas->worldCamera() : nullptr;
}

float GraphicRaycaster::SortPriority() const {
    // The base priority stays in the sum, so it still orders UI raycasters among themselves.
    return kUiPriority + BaseRaycaster::SortPriority();
}

bool GraphicRaycaster::IsLeadRaycaster() const {
    const EventSystem* system = EventSystem::current();
    if (system == nullptr) {
        // With no event system there is no list to choose from, so this raycaster reports for
        // itself.
        return true;
    }
    for (BaseRaycaster* raycaster : system->raycasters()) {
        if (dynamic_cast<GraphicRaycaster*>(raycaster) != nullptr) {
            // The first UI raycaster in the list settles it; other kinds before it are passed
            // over.
            return raycaster == this;
        }
    }
    return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    if (!IsLeadRaycaster()) {
        return;
    }
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const std::vector<UiRaycastHit> hits = UiSystem::Raycast(data.position, screen);
    int index = 0;
    for (const UiRaycastHit& hit : hits) {
        RaycastResult result;
        result.gameObject = hit.gameObject;
        result.module = this;
        // Counts from 0 in the order the hits came, so that order can be recovered later.
        result.index = index++;
        result.depth = hit.depth;
        result.screenPosition = data.position;
        result.worldPosition = Vector3(data.position.x, data.position.y, 0.0f);
        results.push_back(std::move(result));
    }
}

}  // namespace engine
