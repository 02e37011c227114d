// Template registration and instantiation.
#include "engine/core/TemplateRegistry.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

// Builders are kept in a map by name, and Instantiate creates the root object first, then passes
// it to the builder to be filled.
void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Contains(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

GameObject& TemplateRegistry::Instantiate(std::string_view name, Transform* parent) const {
    auto it = builders_.find(name);
    // Checked before anything is created, so an unknown name leaves no stray object behind.
    if (it == builders_.end()) {
        throw std::invalid_argument("[Resources] No template named '" + std::string(name) +
                                    "' is registered");
    }
    GameObject& root = GameObject::Create(std::string(name), parent);
    it->second(root);
    return root;
}

}  // namespace engine
