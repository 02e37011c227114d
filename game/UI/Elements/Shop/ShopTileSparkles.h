// A shop tile's sparkle: a small burst of particles around the tile's picture, again and again
// while the sparkle is shown. The tile's particle displayer shows it only while the picture is
// wholly in view, so the bursts never hang over the list's edges. Real time: the shop may be
// open over a paused game.
#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurstSettings.h"
#include "engine/ui/UiParticleBurst.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopTileSparkles final : public engine::Component {
public:
    engine::ParticleBurstSettings burst;
    float intervalSeconds = 1.0f;

    // Bursts played since it was made.
    [[nodiscard]] int Played() const { return played_; }

protected:
    // Shown again, it sparkles at once.
    void OnEnable() override { untilNext_ = 0.0f; }
    void Update() override {
        untilNext_ -= engine::Time::unscaledDeltaTime();
        if (untilNext_ > 0.0f)
            return;
        // A burst per frame at most, whatever the interval says.
        untilNext_ = std::max(intervalSeconds, 1.0f / 60.0f);
        if (burst.count <= 0)
            return;
        engine::UiParticleBurst::Play(transform(), burst, engine::Vector2::zero(), "Sparkle");
        ++played_;
    }

private:
    float untilNext_ = 0.0f;
    int played_ = 0;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
