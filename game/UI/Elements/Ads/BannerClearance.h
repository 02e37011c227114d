// Keeps a bottom band of the HUD clear of the banner: while the banner's backdrop is on screen
// the band stands on top of it (and of the row above it where the backdrop's no-ads button
// sits), and it goes back down when the banner goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Plovets::UI::Elements::Ads {

class BannerClearance final : public engine::Component {
public:
    // Authored: the band's resting height above the bottom edge and the room the backdrop
    // keeps above its top (canvas units).
    float restingY = 0.0f;
    float aboveBackdrop = 0.0f;
    // The banner's backdrop; found on the screen when the band first shows.
    engine::Handle<engine::RectTransform> backdrop;

    // How far the band stands above the bottom edge now.
    [[nodiscard]] float Lift() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
