// Stand-in for the player lives: set up from its settings once the outside
// services are ready, it never refuses a level start yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class PlayerLivesSystem final : public IPlayerLivesSystem {
public:
    static std::shared_ptr<PlayerLivesSystem> Create() {
        return std::make_shared<PlayerLivesSystem>();
    }
    PlayerLivesSystem() = default;
    PlayerLivesSystem(const PlayerLivesSystem&) = delete;
    PlayerLivesSystem& operator=(const PlayerLivesSystem&) = delete;

    void Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        parameters_ = std::dynamic_pointer_cast<PlayerLivesSystemParameters>(record);
        initialized_ = true;
    }
    bool IsInitialized() const { return initialized_; }
    bool CanStartLevel() const override { return true; }
    // Lives are not spent or refilled yet.
    void LevelStarted() override {}
    void LevelResulting(const LevelResultParameters&) override {}
    void LevelDestroyed() override {}
    void OnApplicationPause(bool) {}
    void OnApplicationQuit() {}

private:
    std::shared_ptr<PlayerLivesSystemParameters> parameters_;
    bool initialized_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
