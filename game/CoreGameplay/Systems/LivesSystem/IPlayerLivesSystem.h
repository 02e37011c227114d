// The player's lives as the level flow, the game flow and the monetization
// and meta areas hold them.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class IPlayerLivesSystem {
public:
    virtual ~IPlayerLivesSystem() = default;
    // Whether a level may start now.
    virtual bool CanStartLevel() const = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
