// The game's meta-plugin classes.
#include "game/Metagame/Blueprint/MetaPluginClasses.h"

#include <string>

#include "commons/metagame/MetaSystemValidator.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/BlueprintPersistentData.h"
#include "game/Metagame/Blueprint/BlueprintUiMain.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Builds a new table on each call, entering three classes under names that ValidateTypeName makes
// from a module, a namespace and a class name. The plugin and its saved record share one module
// and namespace, while the UI layer has its own pair.
std::shared_ptr<const korvel::Commons::MetaGame::MetaClassTable> MetaPluginClasses::Table() {
    using korvel::Commons::MetaGame::MetaSystemValidator;
    namespace Plugin = korvel::Commons::MetaGame::Blueprint;
    auto table = std::make_shared<korvel::Commons::MetaGame::MetaClassTable>();
    table->Add<Plugin::Blueprint>(MetaSystemValidator::ValidateTypeName(Module, Namespace, "Blueprint"));
    table->AddRecord<Plugin::BlueprintPersistentData>(
        MetaSystemValidator::ValidateTypeName(Module, Namespace, "BlueprintPersistentData"));
    table->Add<BlueprintUiMain>(
        MetaSystemValidator::ValidateTypeName(UiModule, UiNamespace, "BlueprintUiMain"));
    // Callers receive a pointer to const, so they cannot add entries through it.
    return table;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
