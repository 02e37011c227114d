// Ordered insertion and removal of live components.
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Keeps each registry sorted by object id, then component id. Add and Remove run the same binary
// search over that pair, so neither scans the whole list, and both rely on the ids staying the
// same while an entry is stored.
bool Before(int objectA, int componentA, int objectB, int componentB) {
    return std::tie(objectA, componentA) < std::tie(objectB, componentB);
}
}  // namespace

bool ComponentRegistryBase::Usable(const Component& component) {
    return !component.isDestroying() && !component.gameObject().isDestroying();
}

void ComponentRegistryBase::Add(Component& component) {
    // Instance ids grow with creation, so they give the world's order.
    const int object = component.gameObject().GetInstanceID();
    const int own = component.GetInstanceID();
    // The 0 is a placeholder the lambda ignores; the key is the captured pair. With entries (5,7)
    // and (5,12), the key (5,9) lands on (5,12) and is inserted before it.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), 0, [&](const Entry& e, int) {
        return Before(e.objectOrder, e.componentOrder, object, own);
    });
    // Adding a component twice leaves one entry.
    if (at != entries_.end() && at->component == &component) {
        return;
    }
    entries_.insert(at, Entry{object, own, &component});
}

void ComponentRegistryBase::Remove(const Component& component) {
    const int object = component.gameObject().GetInstanceID();
    const int own = component.GetInstanceID();
    auto at = std::lower_bound(entries_.begin(), entries_.end(), 0, [&](const Entry& e, int) {
        return Before(e.objectOrder, e.componentOrder, object, own);
    });
    // Removing a component that was never added does nothing.
    if (at != entries_.end() && at->component == &component) {
        entries_.erase(at);
    }
}

}  // namespace engine
