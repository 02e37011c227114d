// What the bookstore scene is built of when it loads, from its layout: the
// descriptor and camera rig, each section with its floor, covered,
// scaffolded and finished looks, each slot with its item (boxes with a
// material per part, re-styled by option), its entry animation and its
// edit-mode highlight. Only data a drawer needs: positions, sizes, colours.
#pragma once

#include "game/Metagame/Blueprint/BookstoreLayout.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreScene {
public:
    BookstoreScene() = delete;

    static constexpr const char* EntryClip = "Enter";
    static constexpr float EntrySeconds = 0.4f;

    // Creates the scene's objects; called by the scene's builder.
    static void Build(const BookstoreLayout& layout);
};

}  // namespace korvel::Plovets::Metagame::Blueprint
