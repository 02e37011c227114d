// The bookstore scene's own settings, carried by its descriptor: the item
// templates to cache and the camera's settings.
#pragma once

#include <string>
#include <vector>

#include "commons/metagame/blueprint/CachableItemData.h"
#include "commons/metagame/blueprint/CameraSettings.h"

namespace korvel::Commons::MetaGame::Blueprint {

struct BlueprintSceneSettings {
    std::string DefaultStage;  // not read
    std::vector<CachableItemData> CachableItems;
    Blueprint::CameraSettings CameraSettings;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
