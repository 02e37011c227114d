// One line of a narrative dialog: its id (unique in its scene), the speaking
// character, the text, its font size and whether the layout is mirrored. The
// text is the language file's entry `textId` when one is named, else
// `defaultText` as written.
#pragma once

#include <string>

namespace korvel::Commons::Narrative {

struct NarrativeDialogData {
    std::string id;
    std::string defaultText;
    std::string textId;
    std::string charId;
    int fontSize = 0;
    bool isMirrored = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("defaultText", defaultText);
        v("textId", textId);
        v("charId", charId);
        v("fontSize", fontSize);
        v("isMirrored", isMirrored);
    }
};

}  // namespace korvel::Commons::Narrative
