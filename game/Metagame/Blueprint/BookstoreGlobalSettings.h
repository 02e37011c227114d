// The bookstore plugin's settings as this game gives them: the plugin's own
// (scene, unlock flow) and the layout file the bookstore scene is built from,
// read with the settings so a bad layout stops the start with its file and
// field named.
#pragma once

#include <memory>
#include <string>

#include "commons/metagame/blueprint/BlueprintGlobalSettings.h"
#include "engine/serialization/Fields.h"
#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/Metagame/Roaming/RoamingCharacters.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreGlobalSettings final
    : public korvel::Commons::MetaGame::Blueprint::BlueprintGlobalSettings {
public:
    // A file name in the settings folder.
    std::string LayoutFile;
    std::shared_ptr<const BookstoreLayout> Layout;
    // A file name in the settings folder; none: the bookstore has no roaming characters.
    std::string CharactersFile;
    std::shared_ptr<const Roaming::RoamingCharacters> Characters;

    template <class V>
    void Fields(V& v) {
        BlueprintGlobalSettings::Fields(v);
        v("LayoutFile", LayoutFile);
        v(engine::OmittedWhenDefault("CharactersFile"), CharactersFile);
    }
};

}  // namespace korvel::Plovets::Metagame::Blueprint
