// The bookstore's placement sounds, one per kind of item or floor.
#pragma once

#include "commons/fx/ClipIdHolder.h"
#include "commons/fx/SoundHandlerBase.h"
#include "game/Gameflow/GameFx/ItemPlacementFxArgs.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Holds one clip for each kind of placement and plays the matching one as placement events arrive.
// The clips are public fields that Fields exposes by name, and OnItemPlaced reads them at the
// moment of the event. Placements reach it through the bus only after Initialize has linked the
// listener.
class MetaSoundHandler final : public korvel::Commons::Fx::SoundHandlerBase {
public:
    korvel::Commons::Fx::ClipIdHolder smallItemPlacement;
    korvel::Commons::Fx::ClipIdHolder bigItemPlacement;
    korvel::Commons::Fx::ClipIdHolder woodenGroundPlacement;
    korvel::Commons::Fx::ClipIdHolder carpetGroundPlacement;
    korvel::Commons::Fx::ClipIdHolder ceramicGroundPlacement;

    // Passes each field to the visitor with its key. The key is a separate string, so renaming a
    // member leaves the stored name alone, while changing the string breaks the match with
    // existing data.
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("smallItemPlacement", smallItemPlacement);
        v("bigItemPlacement", bigItemPlacement);
        v("woodenGroundPlacement", woodenGroundPlacement);
        v("carpetGroundPlacement", carpetGroundPlacement);
        v("ceramicGroundPlacement", ceramicGroundPlacement);
    }

    void Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> system,
                    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> linker) override;
    // Throws std::out_of_range for a kind outside the enumeration.
    void OnItemPlaced(const ItemPlacementFxArgs& args);
};

}  // namespace korvel::Plovets::Gameflow::GameFx
