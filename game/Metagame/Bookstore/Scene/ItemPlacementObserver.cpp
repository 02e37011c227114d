// Placement effects, haptics and ambience emitters of bookstore items.
#include "game/Metagame/Bookstore/Scene/ItemPlacementObserver.h"

#include "commons/metagame/blueprint/ItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundEmitterEventArgs.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"

namespace korvel::Plovets::Metagame {

using Gameflow::GameFx::GameFxEvents;

// Turns placement animation calls into effect and haptic requests, and turns the listener's entry
// into and exit from a trigger sphere into ambience on and off events. Raise carries both kinds of
// event, through the injected function if there is one and otherwise through the game's own bus.
// The ambience half works only when a sound is set: OnEnable prepares the sphere and the source of
// isActive, and the trigger handlers then stay silent while isActive is false.
void ItemPlacementObserver::Raise(GameFxEvents id,
                                  const korvel::Commons::Fx::FxArguments::IEventArgs* args) const {
    if (services.raise) {
        services.raise(id, args);
    } else {
        Gameflow::GameFx::RaiseFxEvent(id, args);
    }
}

// Only small and big items raise the effect here, but the haptic below plays for every item type.
void ItemPlacementObserver::OnItemPlaced() {
    if (itemType == ItemType::Small || itemType == ItemType::Big) {
        const Gameflow::GameFx::ItemPlacementFxArgs args(itemType);
        Raise(GameFxEvents::ItemPlaced, &args);
    }
    if (!services.haptic) {
        return;
    }
    // The float setting is truncated, so 2.7 picks type 2; a negative value picks type 0, and a
    // missing setting counts as 0.
    const int h = services.hapticSetting ? static_cast<int>(services.hapticSetting()) : 0;
    if (h <= static_cast<int>(HapticType::Failure)) {
        services.haptic(static_cast<HapticType>(h < 0 ? 0 : h), 0.0F);
        return;
    }
    // Beyond the single types: a heavy double knock settling into a medium one.
    services.haptic(HapticType::HeavyImpact, 0.0F);
    services.haptic(HapticType::HeavyImpact, 0.1F);
    services.haptic(HapticType::MediumImpact, 0.2F);
}

void ItemPlacementObserver::OnGroundPlacementStarted() {
    const Gameflow::GameFx::ItemPlacementFxArgs args(itemType);
    Raise(GameFxEvents::ItemPlaced, &args);
}

void ItemPlacementObserver::OnEnable() {
    guid = gameObject().GetInstanceID();
    if (!emitsEnvironmentalSound) {
        return;
    }
    // The sphere is created on the first enable and reused afterwards, so later changes to the
    // cull distance do not reach its radius.
    if (sphere == nullptr) {
        sphere = &gameObject().AddComponent<engine::SphereCollider>();
        sphere->SetRadius(environmentalSoundCullDistance);
        gameObject().SetLayer(EmitterLayer);
        sphere->SetIsTrigger(true);
    }
    sphere->SetEnabled(true);
    auto* controller =
        GetComponentInParent<korvel::Commons::MetaGame::Blueprint::ItemController>(true);
    hasController = controller != nullptr;
    if (controller != nullptr) {
        activationSubscription = controller->OnItemActivationStatusChanged.SubscribeScoped(
            [this](bool active) { OnActivationStatusChanged(active); });
    } else {
        // With no controller to report activation, the item counts as shown for as long as it is
        // enabled.
        isActive = true;
    }
}

void ItemPlacementObserver::OnDisable() {
    if (!emitsEnvironmentalSound) {
        return;
    }
    if (sphere != nullptr) {
        sphere->SetEnabled(false);
    }
    if (hasController) {
        activationSubscription = {};
        return;
    }
    // Without a controller, nothing else would report the item as gone, so the off event is raised
    // here.
    if (isActive) {
        OnEmitStatusChanged(false);
    }
    isActive = false;
}

// Raises off only on the change from shown to hidden. Whether the listener is inside is not
// tracked, so an off event may come without an earlier on.
void ItemPlacementObserver::OnActivationStatusChanged(bool active) {
    if (isActive && !active) {
        OnEmitStatusChanged(false);
    }
    isActive = active;
}

void ItemPlacementObserver::OnTriggerEnter(engine::Collider&) {
    if (isActive) {
        OnEmitStatusChanged(true);
    }
}

void ItemPlacementObserver::OnTriggerExit(engine::Collider&) {
    if (isActive) {
        OnEmitStatusChanged(false);
    }
}

// Needs emitsEnvironmentalSound to hold a value, which OnEnable checks before isActive can become
// true. The arguments live on the stack, so the pointer is valid only during the call.
void ItemPlacementObserver::OnEmitStatusChanged(bool status) {
    const Gameflow::GameFx::EnvironmentalSoundEmitterEventArgs args(
        transform().position(), status, *emitsEnvironmentalSound, guid);
    Raise(GameFxEvents::EnvironmentalSoundEmitterStateChanged, &args);
}

}  // namespace korvel::Plovets::Metagame
