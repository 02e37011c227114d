// The motion of one burst of particles, apart from where it is drawn: every particle leaves
// the centre at once, flies on under gravity, shrinks or grows and fades, and is gone when its
// life is over. The burst is done when the last one is.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawItem.h"
#include "engine/render/ParticleBurstSettings.h"

namespace engine {

class ParticleBurst {
public:
    struct Particle {
        Vector2 position;  // from the burst's centre, y up
        Vector2 velocity;
        Color color;
        float age = 0.0f;
    };

    ParticleBurst() = default;
    // Emits settings.count particles (directions and speeds from the engine's Random).
    explicit ParticleBurst(ParticleBurstSettings settings);

    // Moves every particle on by dt seconds.
    void Update(float dt);
    [[nodiscard]] bool Done() const { return age_ >= settings_.lifetime || particles_.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
    [[nodiscard]] const ParticleBurstSettings& Settings() const { return settings_; }
    // Through life, 0 at the start and 1 at the end.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] float Size() const;
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] ShapeKind Shape() const { return shape_; }

private:
    ParticleBurstSettings settings_;
    ShapeKind shape_ = ShapeKind::Circle;
    std::vector<Particle> particles_;
    float age_ = 0.0f;
};

}  // namespace engine
