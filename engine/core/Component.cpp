// Component accessors that reach the owning object.
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

// Answers name, tag and transform queries by forwarding to the owning object, which must be set
// because the forwarders do not check it.
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an owner or a world the new flag is still stored; only the world's refresh is
    // skipped.
    if (gameObject_ != nullptr && gameObject_->world_ != nullptr) {
        gameObject_->world_->NoteStructureChanged();
        gameObject_->world_->RefreshComponent(*this);
    }
}

}  // namespace engine
