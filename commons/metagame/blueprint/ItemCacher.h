// The scene's reusable item instances: one per cachable item id, built when
// the scene runs under an object named "_Cache" that goes with the scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/metagame/blueprint/BlueprintSceneSettings.h"
#include "commons/metagame/blueprint/IItemCacher.h"
#include "commons/metagame/blueprint/ItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemCacher final : public IItemCacher, public std::enable_shared_from_this<ItemCacher> {
public:
    static constexpr const char* CacheRootName = "_Cache";

    ItemCacher(const BlueprintSceneSettings& settings, const std::string& sceneName);

    void RecycleMe(const std::string& name) override;
    [[nodiscard]] engine::Transform* Root() const override;
    void CleanUp() override;
    [[nodiscard]] ItemController* GetItem(const std::string& itemDataItemId) override;
    // A second template with the same item id is an error.
    void Cache() override;
    void ReturnItem(ItemController& item) override;

private:
    const BlueprintSceneSettings& settings;
    engine::Handle<engine::GameObject> cacheRoot;
    std::map<std::string, engine::Handle<ItemController>> itemCache;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
