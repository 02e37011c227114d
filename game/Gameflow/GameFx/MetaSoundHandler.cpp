// Placement sound by item kind.
#include "game/Gameflow/GameFx/MetaSoundHandler.h"

#include <stdexcept>
#include <string>

#include "commons/audio/AudioSystem.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Plays a clip when something is placed in the bookstore. Initialize registers a listener for
// ItemPlaced on the effect bus; the listener checks the argument's type and hands it to
// OnItemPlaced, which chooses the clip by kind. The choice is made before the audio system is
// checked, so an unknown kind throws even when no sound could be played.
void MetaSoundHandler::Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> audioSystem,
                                  std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> bus) {
    SoundHandlerBase::Initialize(std::move(audioSystem), bus);
    // The link is weak: if the bus is already gone, no listener is added and no error is raised.
    if (auto linked = bus.lock()) {
        linked->AddListenerTo(GameFxEvents::ItemPlaced,
                              [this](const korvel::Commons::Fx::FxArguments::IEventArgs* args) {
                                  // A null argument or one of another type gives null here, and
                                  // the event is ignored.
                                  if (const auto* placed =
                                          dynamic_cast<const ItemPlacementFxArgs*>(args)) {
                                      OnItemPlaced(*placed);
                                  }
                              });
    }
}

void MetaSoundHandler::OnItemPlaced(const ItemPlacementFxArgs& args) {
    const korvel::Commons::Fx::ClipIdHolder* clip = nullptr;
    switch (args.type) {
        case ItemPlacementFxArgs::ItemType::Small:
            clip = &smallItemPlacement;
            break;
        case ItemPlacementFxArgs::ItemType::Big:
            clip = &bigItemPlacement;
            break;
        case ItemPlacementFxArgs::ItemType::WoodenGround:
            clip = &woodenGroundPlacement;
            break;
        case ItemPlacementFxArgs::ItemType::CarpetGround:
            clip = &carpetGroundPlacement;
            break;
        case ItemPlacementFxArgs::ItemType::CeramicGround:
            clip = &ceramicGroundPlacement;
            break;
        // An enum class can hold a number that none of its enumerators has. A value of 7 made by a
        // cast, for example, ends here with 7 in the message.
        default:
            throw std::out_of_range("[MetaSoundHandler] Unknown item type " +
                                    std::to_string(static_cast<int>(args.type)));
    }
    if (system) {
        system->Play(clip->name);
    }
}

}  // namespace korvel::Plovets::Gameflow::GameFx
