// Named templates: builder functions that fill a new object tree, so game
// code can instantiate "GridCell" or a popup by name under a parent. Reached
// through Resources::RegisterTemplate / Resources::Instantiate.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Fills root (already created, named after the template, under the parent)
// with its components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

class TemplateRegistry {
public:
    // Registering a name twice replaces the builder.
    void Register(std::string name, TemplateBuilder builder);
    bool Contains(std::string_view name) const;
    // Throws std::invalid_argument for an unknown name.
    GameObject& Instantiate(std::string_view name, Transform* parent) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

}  // namespace engine
