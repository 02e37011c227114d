// The warning shown when the player is about to quit a level and lose a life.
#pragma once

namespace korvel::Plovets::UI::Elements::PlayerLives {

class ILifeLossWarningUI {
public:
    virtual ~ILifeLossWarningUI() = default;
    // quitWithoutPopup: no life is at stake (an infinite period runs), so quit at once.
    virtual void ShowLifeLossWarningPopup(bool quitWithoutPopup) = 0;
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
