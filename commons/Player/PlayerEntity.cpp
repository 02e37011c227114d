// The player object's base.
#include "commons/Player/PlayerEntity.h"

#include <stdexcept>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace korvel::Commons::Player {

// Builds the player on the first request and keeps it in one shared handle, so later calls return
// that same object while it lives. Preparing a level switches the object on and places it, and
// teardown switches it off. Completing or failing first deactivates the player, then raises the
// matching static event.
engine::Event<> PlayerEntity::OnPlayerCompletedLevel;
engine::Event<> PlayerEntity::OnPlayerFailedLevel;

engine::Handle<PlayerEntity>& PlayerEntity::Player() {
    // The one player of the process; empty until first asked for or once destroyed.
    static engine::Handle<PlayerEntity> player;
    return player;
}

IPlayerEntity& PlayerEntity::Current() {
    return Current(Persistence::Instance());
}

IPlayerEntity& PlayerEntity::Current(Persistence& store) {
    // While a player lives, the given store is not read.
    if (PlayerEntity* existing = Player().Get()) {
        return *existing;
    }
    // A name that is not a template with a player entity is set aside and
    // the default player used.
    const std::string name = store.GetCheckedData<std::string>(
        CommonData::Player, DefaultResourceName,
        [](const std::string& saved) -> std::optional<std::string> {
            // Checks only that the name is registered; a template lacking the component passes
            // here and reaches the throw below.
            if (engine::Resources::HasTemplate(saved))
                return std::nullopt;
            return "player template \"" + saved + "\" is not known";
        });
    auto& object = engine::Resources::Instantiate(name);
    auto* entity = object.GetComponent<PlayerEntity>();
    if (entity == nullptr) {
        engine::Object::Destroy(object);
        throw std::invalid_argument("[PlayerEntity] The template \"" + name +
                                    "\" has no player entity");
    }
    // Set before Initialize, so an override that calls Current() gets this entity instead of
    // building a second.
    Player() = entity;
    entity->Initialize();
    return *entity;
}

void PlayerEntity::Initialize() {}

void PlayerEntity::PrepareForLevel(engine::Vector3 startingPosition,
                                   engine::Quaternion startingRotation, const std::string&) {
    gameObject().SetActive(true);
    transform().SetPositionAndRotation(startingPosition, startingRotation);
}

void PlayerEntity::PrepareForLevelDestruction() {
    gameObject().SetActive(false);
}

void PlayerEntity::CompleteLevel() {
    // Deactivating first means listeners already see IsActive() as false, unless a subclass
    // overrides Deactivate.
    Deactivate();
    OnPlayerCompletedLevel.Raise();
}

void PlayerEntity::FailLevel() {
    Deactivate();
    OnPlayerFailedLevel.Raise();
}

void PlayerEntity::PrepareForEntityDestruction() {
    // Another entity's teardown leaves the current player's handle alone.
    if (Player().Get() == this) {
        Player().Reset();
    }
}

void PlayerEntity::Destroy() {
    PrepareForEntityDestruction();
    engine::Object::Destroy(gameObject());
}

}  // namespace korvel::Commons::Player
