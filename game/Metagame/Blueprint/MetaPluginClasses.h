// The closed table of classes the meta-plugin host may create for this game:
// the bookstore plugin, its saved record and its UI layer, under the full
// names the host's settings spell.
#pragma once

#include <memory>

#include "commons/metagame/MetaClassTable.h"

namespace korvel::Plovets::Metagame::Blueprint {

class MetaPluginClasses {
public:
    MetaPluginClasses() = delete;

    static constexpr const char* Namespace = "korvel.Commons.Extensions.Metagame.Blueprint";
    static constexpr const char* Module = "Blueprint";
    static constexpr const char* UiNamespace = "korvel.Plovets.UI.Meta";
    static constexpr const char* UiModule = "Plovets";

    [[nodiscard]] static std::shared_ptr<const korvel::Commons::MetaGame::MetaClassTable> Table();
};

}  // namespace korvel::Plovets::Metagame::Blueprint
