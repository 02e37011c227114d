// The live components of one type (enabled, on an object active in the
// hierarchy), kept by the world as components are added, enabled, disabled
// and destroyed, so per-frame systems (cameras, canvases, renderers) read a
// short list instead of testing every component of the world. Entries stay in
// creation order: objects by creation, then components by attach order, the
// order a whole-world search would visit them in.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentRegistryBase {
public:
    virtual ~ComponentRegistryBase() = default;

    // Whether components of this dynamic type belong here.
    [[nodiscard]] virtual bool Accepts(const Component& component) const = 0;
    void Add(Component& component);
    void Remove(const Component& component);
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

protected:
    struct Entry {
        int objectOrder;
        int componentOrder;
        Component* component;
    };
    // Skips components whose destroy is already queued.
    [[nodiscard]] static bool Usable(const Component& component);

    std::vector<Entry> entries_;
};

template <class T>
class ComponentRegistry final : public ComponentRegistryBase {
public:
    [[nodiscard]] bool Accepts(const Component& component) const override {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    // A copy, so callers may run code that enables or destroys components.
    [[nodiscard]] std::vector<T*> Live() const {
        std::vector<T*> result;
        result.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            if (Usable(*entry.component)) {
                result.push_back(static_cast<T*>(entry.component));
            }
        }
        return result;
    }
    // The same list without the copy, for readers that change nothing: fn must
    // not add, enable, disable or destroy components.
    template <class Fn>
    void ForEachLive(Fn&& fn) const {
        for (const Entry& entry : entries_) {
            if (Usable(*entry.component)) {
                fn(*static_cast<T*>(entry.component));
            }
        }
    }
};

}  // namespace engine
