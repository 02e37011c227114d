// The base of the player object: one process-wide instance made on first use from the
// template named in the save store, placed into each level, started, and completed or
// failed, which it announces through two events.
#pragma once

#include <string>

#include "commons/Player/IPlayerEntity.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace korvel::Commons {
class Persistence;
}

namespace korvel::Commons::Player {

class PlayerEntity : public engine::Component, public IPlayerEntity {
public:
    static constexpr const char* DefaultResourceName = "PlayerDefault";

    static engine::Event<> OnPlayerCompletedLevel;
    static engine::Event<> OnPlayerFailedLevel;

    // The current player; the first call makes it from the template whose name the save
    // store keeps (the default template when none), and initialises it. Throws
    // std::invalid_argument when the template has no player entity.
    static IPlayerEntity& Current();
    // The same with a given store (tools and tests keep their own).
    static IPlayerEntity& Current(Persistence& store);

    void Initialize() override;
    void PrepareForLevel(engine::Vector3 startingPosition, engine::Quaternion startingRotation,
                         const std::string& levelSceneName) override;
    void StartLevel() override { active_ = true; }
    void PrepareForLevelDestruction() override;
    virtual void CompleteLevel();
    virtual void FailLevel();
    virtual void Deactivate() { active_ = false; }
    // Forgets the current player, so the next Current() makes a new one.
    virtual void PrepareForEntityDestruction();
    void Destroy();

    bool IsActive() const { return active_; }

private:
    static engine::Handle<PlayerEntity>& Player();

    bool active_ = false;
};

}  // namespace korvel::Commons::Player
