// On a bookstore item or floor: the placement effect and haptics when it is
// placed, and, for an item that hums, crackles or ticks, an ambience emitter
// that is on while the listener's collider is inside its sphere and the item
// is shown.
#pragma once

#include <functional>
#include <optional>

#include "commons/fx/FxArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/ITriggerHandler.h"
#include "game/Gameflow/GameFx/EnvironmentalSounds.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameFx/ItemPlacementFxArgs.h"
#include "game/Infrastructure/Haptics/HapticFeedbackType.h"

namespace engine {
class SphereCollider;
}

namespace korvel::Plovets::Metagame {

class ItemPlacementObserver final : public engine::Component, public engine::ITriggerHandler {
public:
    using ItemType = Gameflow::GameFx::ItemPlacementFxArgs::ItemType;
    using HapticType = Infrastructure::HapticFeedbackType;
    // The layer of the emitters' spheres, which only the listener's collider meets.
    static constexpr int EmitterLayer = 29;

    // What the observer reaches outside the scene; each may be left empty.
    struct Services {
        // The effect bus; the game's own by default.
        std::function<void(Gameflow::GameFx::GameFxEvents,
                           const korvel::Commons::Fx::FxArguments::IEventArgs*)>
            raise;
        // The developer setting that picks the placement haptic.
        std::function<float()> hapticSetting;
        // A haptic of the type after the delay in seconds of game time.
        std::function<void(HapticType, float)> haptic;
    };

    ItemPlacementObserver() = default;
    explicit ItemPlacementObserver(Services services) : services(std::move(services)) {}

    ItemType itemType = ItemType::Small;
    std::optional<Gameflow::GameFx::EnvironmentalSounds> emitsEnvironmentalSound;
    float environmentalSoundCullDistance = 5;

    // From the item's placement animation.
    void OnItemPlaced();
    // From the floor's placement animation.
    void OnGroundPlacementStarted();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    [[nodiscard]] bool IsActive() const { return isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(Gameflow::GameFx::GameFxEvents id,
               const korvel::Commons::Fx::FxArguments::IEventArgs* args) const;
    void OnActivationStatusChanged(bool active);
    void OnEmitStatusChanged(bool status);

    Services services;
    engine::SphereCollider* sphere = nullptr;  // a component of this object
    engine::Subscription activationSubscription;
    bool hasController = false;
    bool isActive = false;
    int guid = 0;
};

}  // namespace korvel::Plovets::Metagame
