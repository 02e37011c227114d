// Holds the level clock while anything lies over the board: a popup or dialog, the shop, the
// ad countdown, an ad or the store's purchase sheet, open or on its way in or out. Checked once
// a frame, so that every way a cover comes (its own view, the ad network, the store, a
// purchase) is treated alike; the level is paused as a popup pauses it (which also lets go of a
// piece in the player's hand) and resumed once nothing covers it. A popup that resumes the
// clock as it closes while another cover stands is overruled in the next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Component.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

namespace korvel::Plovets::UI::Views {

class BoardCoverWatch final : public engine::Component {
public:
    using LevelSource =
        std::function<std::shared_ptr<CoreGameplay::Systems::LevelManagers::LevelManager>()>;
    struct Services {
        // The UI root once it exists, else null.
        std::function<const korvel::Commons::Sorbel::Sorbel*()> root;
        // The level manager once the core game exists, else null.
        LevelSource level;
    };
    void SetServices(Services services) { services_ = std::move(services); }

    [[nodiscard]] bool Covered() const { return !CoveredBy().empty(); }
    // The first covering element open now, empty when none is. The tutorials' dims and Mira's
    // dialogs are no covers (the player plays under them; the clock holds under a tutorial on
    // the levels the clock's settings list).
    [[nodiscard]] std::string CoveredBy() const;

protected:
    void Update() override;

private:
    Services services_;
    // This watch has paused the level being played and not resumed it yet.
    bool holding_ = false;
    float lastRemaining_ = 0.0f;
};

}  // namespace korvel::Plovets::UI::Views
