// How one burst of particles looks and moves: how many shapes, how long they live, how fast
// and in which directions they leave, how hard gravity pulls them, how they shrink and fade,
// and their colours. Lengths are canvas units for a burst on the UI and world units for one in
// the world. Each use keeps its own record in a settings file.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct ParticleBurstSettings {
    static constexpr int MaxCount = 500;

    int count = 0;
    // Seconds each particle lives.
    float lifetime = 1.0f;
    // Units per second, picked uniformly per particle.
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    // The middle of the directions they leave in, in degrees (90 is up), and the width of the
    // cone around it (360: every way).
    float direction = 90.0f;
    float spread = 360.0f;
    // Units per second per second, pulling down.
    float gravity = 0.0f;
    // Particles start this far at most from the burst's centre.
    float emitRadius = 0.0f;
    float startSize = 1.0f;
    float endSize = 1.0f;
    // Alpha falls from full to nothing over a particle's life.
    bool fadeOut = true;
    // "Circle", "Rect" or "RoundedRect".
    std::string shape = "Circle";
    // Taken in turn, one per particle.
    std::vector<Color> colors{Color::white()};
    // Real time rather than game time: a burst that plays while the game stands still.
    bool unscaledTime = false;

    // A count out of range, a lifetime that is not positive, a speed range upside down, a
    // negative size, no colour or an unknown shape stops with a SettingsError naming source and
    // the field under `path`.
    void Check(const std::string& source, const std::string& path) const;

    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("lifetime", lifetime);
        v("minSpeed", minSpeed);
        v("maxSpeed", maxSpeed);
        v("direction", direction);
        v("spread", spread);
        v("gravity", gravity);
        v("emitRadius", emitRadius);
        v("startSize", startSize);
        v("endSize", endSize);
        v("fadeOut", fadeOut);
        v("shape", shape);
        v("colors", colors);
        v("unscaledTime", unscaledTime);
    }
};

}  // namespace engine
