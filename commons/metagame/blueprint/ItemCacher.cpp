// The item cache of a bookstore scene.
#include "commons/metagame/blueprint/ItemCacher.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Builds one hidden instance per cachable entry and lends it out by item id. The constructor only
// makes the root; Cache fills the map and must run on an object held by a shared_ptr, because it
// calls shared_from_this. Items are held through handles, so GetItem gives null for one that has
// been destroyed. The settings are kept by reference and must outlive the cache.
ItemCacher::ItemCacher(const BlueprintSceneSettings& settings, const std::string& sceneName)
    : settings(settings) {
    auto& root = engine::GameObject::Create(CacheRootName);
    if (auto* scene = engine::SceneManager::GetSceneByName(sceneName)) {
        engine::SceneManager::MoveGameObjectToScene(root, *scene);
    }
    cacheRoot = &root;
}

engine::Transform* ItemCacher::Root() const {
    auto* root = cacheRoot.Get();
    return root != nullptr ? &root->transform() : nullptr;
}

void ItemCacher::Cache() {
    for (const auto& entry : settings.CachableItems) {
        if (!entry.itemController) {
            continue;
        }
        ItemController& item = entry.itemController(Root());
        const std::string id = item.ItemData ? item.ItemData->id : std::string();
        if (itemCache.contains(id)) {
            throw std::logic_error("[ItemCacher] The item id '" + id + "' is cached twice.");
        }
        // Hides the item and gives it the way back here that it uses when its exit ends.
        item.SetCacher(shared_from_this());
        itemCache.emplace(id, engine::Handle<ItemController>(&item));
    }
}

ItemController* ItemCacher::GetItem(const std::string& itemDataItemId) {
    auto found = itemCache.find(itemDataItemId);
    return found == itemCache.end() ? nullptr : found->second.Get();
}

void ItemCacher::ReturnItem(ItemController& item) {
    if (auto* root = Root()) {
        item.transform().SetParent(root, false);
    }
    // Hidden even when the root is gone and the item could not be re-parented.
    item.gameObject().SetActive(false);
}

void ItemCacher::RecycleMe(const std::string& name) {
    if (auto* item = GetItem(name)) {
        ReturnItem(*item);
    }
}

// Destroys the root with what is under it. An item parented elsewhere at that moment, such as in a
// slot, is only dropped from the map.
void ItemCacher::CleanUp() {
    if (auto* root = cacheRoot.Get()) {
        engine::Object::Destroy(root);
    }
    itemCache.clear();
}

}  // namespace korvel::Commons::MetaGame::Blueprint
