// Draws the bookstore scene as it stands: every shown box of the scene
// (floors, walls, the room's fittings, the scaffolding of the section being
// built, the covers of the sections still to come and every placed item in
// its chosen look, scaled while its entry animation plays) becomes a
// flat-shaded box of a tilted view seen through the bookstore camera, painted
// in depth order under the screen's UI. While the camera fades in, the boxes
// rise out of the background colour. It also finds which selectable item a
// tap lands on, since the taps reach the scene through the UI.
#pragma once

#include <string>
#include <vector>

#include "commons/metagame/blueprint/ItemSlotController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawColor.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreDrawer final : public engine::Component {
public:
    // Paints under every UI item of the same camera.
    static constexpr int kSortingLayer = -1000000;

    engine::Handle<BookstoreCamera> camera;
    engine::Handle<engine::TiltedBoxRenderer> renderer;
    // What the bookstore fades in from.
    engine::DrawColor background{237, 232, 219, 255};

    // The shown boxes under `root`, in the tilted view's axes, each coloured by
    // its material and mixed `fade` (0..1) of the way into `background`.
    static void Collect(const engine::Transform& root, std::vector<engine::TiltedBox>& out,
                        float fade = 0.0f, engine::DrawColor background = {});

    // Refills the renderer from the scene and the camera (after every late
    // update, so the frame shows this frame's moves), leaving out the boxes
    // off the screen.
    void Refresh();

    // The slot whose item is selectable (edit mode) and drawn under the screen
    // point (pixels from the top-left); the nearest one when several are.
    [[nodiscard]] korvel::Commons::MetaGame::Blueprint::ItemSlotController* PickSlot(
        engine::Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription refresh;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
