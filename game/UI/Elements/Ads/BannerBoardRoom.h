// Keeps the board clear of a lifted bottom band: while the band stands above its resting
// place (a banner is up under it), the level's camera sees more of the world below the
// level's top bar, whose line stays where it was, so the grid and the staged pieces fit
// between the top bar and the band instead of running under the band. The camera gets its
// view back when the band goes down again or the band goes away with the level.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"

namespace korvel::Plovets::UI::Elements::Ads {

class BannerClearance;

class BannerBoardRoom final : public engine::Component {
public:
    // The share of the screen's height the band has risen by (0 at rest, at most one half).
    [[nodiscard]] float RaisedShare();
    // Where the band's top stands at rest, as a share of the screen's height from its top.
    [[nodiscard]] float RestingTopShareFromTop();
    // The share of the screen's height, from its top, that the view keeps as it is: down to
    // the bottom of the level's top bar (its time area), 0 when there is no level screen.
    [[nodiscard]] static float KeptShareFromTop();

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] BannerClearance* Clearance();
    [[nodiscard]] float CanvasHeight();
    void GiveViewBack();

    engine::Handle<BannerClearance> clearance_;
    engine::Handle<engine::Canvas> canvas_;  // the root canvas the band moves in
    engine::Handle<engine::Camera> camera_;  // the camera fitted, while it is
    float restingSize_ = 0.0f;
    engine::Vector3 restingPosition_;
    float fittedShare_ = 0.0f;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
