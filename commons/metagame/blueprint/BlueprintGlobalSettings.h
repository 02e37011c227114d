// The bookstore plugin's own settings: the scene it lives in and the item
// unlock flow it runs. Read as the "PluginGlobalSettings" object of the
// meta-plugin host's settings file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "commons/metagame/MetaPluginGlobalGlobalSettingsBase.h"
#include "engine/serialization/Fields.h"

namespace korvel::Commons::MetaGame::Blueprint {

class BlueprintGlobalSettings : public MetaPluginGlobalGlobalSettingsBase {
public:
    enum class ItemUnlockType {
        EnterThenCustomize = 0,
        CustomizeThenEnter = 1,
        JustEnter = 2,
        Other = 3,
    };

    std::string sceneName;
    ItemUnlockType UnlockType = ItemUnlockType::EnterThenCustomize;

    template <class V>
    void Fields(V& v) {
        v("SceneName", sceneName);
        v("UnlockType", UnlockType);
    }

    const std::string& SceneName() const override { return sceneName; }
    void SetSceneName(std::string name) override { sceneName = std::move(name); }
};

}  // namespace korvel::Commons::MetaGame::Blueprint

// The names a settings file may give the unlock flow by.
template <>
struct engine::EnumNames<korvel::Commons::MetaGame::Blueprint::BlueprintGlobalSettings::ItemUnlockType> {
    using E = korvel::Commons::MetaGame::Blueprint::BlueprintGlobalSettings::ItemUnlockType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{
        {{E::EnterThenCustomize, "EnterThenCustomize"},
         {E::CustomizeThenEnter, "CustomizeThenEnter"},
         {E::JustEnter, "JustEnter"},
         {E::Other, "Other"}}};
};
