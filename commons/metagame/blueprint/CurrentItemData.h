// One placed item in the saved record: which item, in which slot, wearing
// which option, and every option it has ever worn. An entry is known by the
// pair (item id, slot guid).
#pragma once

#include <string>

#include "engine/serialization/NrbfArrayOf.h"

namespace korvel::Commons::MetaGame::Blueprint {

struct CurrentItemData {
    static constexpr const char* TypeName =
        "korvel.Commons.Extensions.Metagame.Blueprint.Data.CurrentItemData";

    std::string itemId;
    std::string containerId;
    std::string customizationOptionId;
    engine::NrbfArrayOf<std::string> ownedCustomizations;

    template <class V>
    void Fields(V& v) {
        v("itemId", itemId);
        v("containerId", containerId);
        v("customizationOptionId", customizationOptionId);
        v("ownedCustomizations", ownedCustomizations);
    }

    friend bool operator==(const CurrentItemData&, const CurrentItemData&) = default;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
