// What the bookstore scene is built of when it loads, from its layout: the
// descriptor and camera rig, each section with its floor, covered,
// scaffolded and finished looks, each slot with its item (boxes with a
// material per part, re-styled by option), its entry animation and its
// edit-mode highlight. Only data a drawer needs: positions, sizes, colours.
// The root carries the drawer, and a screen-wide catcher hands the pointer
// events that no panel takes to the camera. Each item tells its placement
// (effect and haptic) as its entry plays, and each section's scaffold holds a
// workbench while few of its tasks are done.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/Metagame/Bookstore/Scene/ItemPlacementObserver.h"
#include "game/Metagame/Roaming/RoamingCharacters.h"
#include "game/Metagame/Tasks/TaskSystem.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreScene {
public:
    BookstoreScene() = delete;

    static constexpr const char* EntryClip = "Enter";
    static constexpr float EntrySeconds = 0.4f;

    // The screen-wide catcher of the camera's pointer events paints and hits
    // under every other canvas.
    static constexpr int TouchSortingOrder = -30000;

    // What the scene's behaviours reach outside it; each may be left empty.
    struct Services {
        // The placement effect's bus and haptics of every item.
        ItemPlacementObserver::Services placement;
        // The workbench goes at this many completed tasks of the section being built.
        int itemCountToHideWorkbench = 5;
        std::weak_ptr<TaskSystem> tasks;
    };

    // Creates the scene's objects, with the roaming characters (when given)
    // standing in their sections' rooms; called by the scene's builder.
    static void Build(const BookstoreLayout& layout,
                      const Roaming::RoamingCharacters* characters = nullptr);
    static void Build(const BookstoreLayout& layout, const Roaming::RoamingCharacters* characters,
                      const Services& services);
    // One flat-shaded box of the given size under `parent`, its base's centre
    // at `offset`: what every drawn thing of the bookstore is made of.
    static engine::GameObject& AddBox(const std::string& name, engine::Transform& parent,
                                      engine::Vector3 offset, engine::Vector3 size,
                                      engine::Color color);
    // The camera's resting area: along the row from the first section's middle
    // to the last one's, each widened by the layout's margin, and over the
    // floors' depth.
    [[nodiscard]] static BookstoreCamera::Borders BordersOf(const BookstoreLayout& layout);
};

}  // namespace korvel::Plovets::Metagame::Blueprint
