// A loaded scene: a name and the root objects that belong to it. Scenes are
// built by registered builder functions (see SceneManager) and owned by the
// engine's scene system; a Scene reference is valid until it is unloaded.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int handle);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Unique per load; a scene loaded twice has two handles.
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

private:
    friend class SceneSystem;
    World& world_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
};

}  // namespace engine
