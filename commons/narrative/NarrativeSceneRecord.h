// A scene of narrative dialogs: its name (the first part of every dialog key,
// "Scene.dialog"), its characters and its lines.
#pragma once

#include <string>
#include <vector>

#include "commons/narrative/NarrativeCharacterData.h"
#include "commons/narrative/NarrativeDialogData.h"

namespace korvel::Commons::Narrative {

struct NarrativeSceneRecord {
    std::string name;
    std::vector<NarrativeCharacterData> characters;
    std::vector<NarrativeDialogData> dialogs;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("characters", characters);
        v("dialogs", dialogs);
    }
};

}  // namespace korvel::Commons::Narrative
