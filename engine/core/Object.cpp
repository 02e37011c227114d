// Object identity, handle anchors, and the Destroy / find statics.
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/SceneSystem.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Gives each object a process-wide id and a shared anchor, and passes destroy, scene-move and find
// requests to the current world or scene system. Without one of those running, the requests do
// nothing or return an empty list. The counter is atomic, so objects constructed on different
// threads still get different ids.
std::atomic<int> gNextInstanceId{1};
}

Object::Object()
    : anchor_(std::make_shared<detail::ObjectAnchor>()), instanceId_(gNextInstanceId++) {}

// Runs after the derived destructors, so handles still see the object as alive during those. The
// handles share the anchor, which lets them read the flag after the object is gone.
Object::~Object() {
    anchor_->alive = false;
}

void Object::Destroy(Object* object) {
    if (object == nullptr) {
        return;
    }
    if (World* world = World::Current()) {
        world->RequestDestroy(*object);
    }
}

void Object::DontDestroyOnLoad(Object& object) {
    SceneSystem* scenes = SceneSystem::Current();
    if (scenes == nullptr) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        scenes->MoveToDontDestroyOnLoad(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        scenes->MoveToDontDestroyOnLoad(component->gameObject());
    }
}

std::vector<Component*> Object::AllComponents(bool includeInactive) {
    std::vector<Component*> result;
    World* world = World::Current();
    if (world == nullptr) {
        return result;
    }
    for (const auto& object : world->objects()) {
        if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        for (Component* component : object->components()) {
            // A component can be queued for destruction on its own while its object stays.
            if (!component->isDestroying()) {
                result.push_back(component);
            }
        }
    }
    return result;
}

}  // namespace engine
