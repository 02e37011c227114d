// Scene root lookup.
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

// Keeps a reference to its world, which must outlive it, and asks that world for the roots on each
// call.
Scene::Scene(World& world, std::string name, int handle)
    : world_(world), name_(std::move(name)), handle_(handle) {}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return world_.RootObjectsOf(this);
}

}  // namespace engine
