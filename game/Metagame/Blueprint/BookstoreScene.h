// What the bookstore scene is built of when it loads, from its layout: the
// descriptor and camera rig, each section with its floor, covered,
// scaffolded and finished looks, each slot with its item (boxes with a
// material per part, re-styled by option), its entry animation and its
// edit-mode highlight. Only data a drawer needs: positions, sizes, colours.
// The root carries the drawer, and a screen-wide catcher hands the pointer
// events that no panel takes to the camera.
#pragma once

#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreLayout.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreScene {
public:
    BookstoreScene() = delete;

    static constexpr const char* EntryClip = "Enter";
    static constexpr float EntrySeconds = 0.4f;

    // The screen-wide catcher of the camera's pointer events paints and hits
    // under every other canvas.
    static constexpr int TouchSortingOrder = -30000;

    // Creates the scene's objects; called by the scene's builder.
    static void Build(const BookstoreLayout& layout);
    // The camera's resting area: along the row from the first section's middle
    // to the last one's, each widened by the layout's margin, and over the
    // floors' depth.
    [[nodiscard]] static BookstoreCamera::Borders BordersOf(const BookstoreLayout& layout);
};

}  // namespace korvel::Plovets::Metagame::Blueprint
