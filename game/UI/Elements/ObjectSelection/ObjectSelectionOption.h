// One option of the item in the object selection panel: its name (the id the
// saved record keeps), its picture, the item it belongs to, how it is
// unlocked and whether the item has ever worn it.
#pragma once

#include <memory>
#include <string>

#include "commons/metagame/blueprint/ItemData.h"
#include "commons/metagame/blueprint/UnlockData.h"
#include "game/UI/Elements/ObjectSelection/ObjectOptionPicture.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

struct ObjectSelectionOption {
    std::string name;
    ObjectOptionPicture sprite;
    std::shared_ptr<const korvel::Commons::MetaGame::Blueprint::ItemData> itemData;
    korvel::Commons::MetaGame::Blueprint::UnlockData unlockData;
    bool owned = false;
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
