// The lives popup as the lives system drives it.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {
class IPlayerLivesSystem;
}

namespace korvel::Plovets::UI::Elements::PlayerLives {

class IPlayerLivesView {
public:
    virtual ~IPlayerLivesView() = default;
    virtual void ShowPopup() = 0;
    virtual void PlayerLivesUpdated() = 0;
    virtual void SetPlayerLivesSystem(CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem&) = 0;
    virtual void RewardedVideoWatched(bool success) = 0;
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
