// A speaking character of the narrative dialogs: its id, the name shown as
// the dialog's title and its portrait (an icon name of the game's theme).
#pragma once

#include <string>

namespace korvel::Commons::Narrative {

struct NarrativeCharacterData {
    std::string id;
    std::string name;
    std::string image;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("image", image);
    }
};

}  // namespace korvel::Commons::Narrative
