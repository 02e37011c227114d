// Emitting and moving a burst, and checking its settings.
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/serialization/JsonSettingsReader.h"

namespace engine {

namespace {

// Simulates particles that are created together and share one age. The constructor draws each
// one's direction, speed and start point, Update moves them until the lifetime is reached, and
// Progress turns the age into the fraction that Size and Alpha use. Check is a separate step the
// constructor does not call, so the code here also copes with unchecked settings: an unknown shape
// name becomes a circle.
ShapeKind ShapeNamed(const std::string& name) {
    if (name == "Rect")
        return ShapeKind::Rect;
    if (name == "RoundedRect")
        return ShapeKind::RoundedRect;
    return ShapeKind::Circle;
}

}  // namespace

void ParticleBurstSettings::Check(const std::string& source, const std::string& path) const {
    auto fail = [&](const char* field, const char* problem) {
        JsonSettingsReader::Fail(source, path + "." + field, problem);
    };
    if (count < 0 || count > MaxCount)
        fail("count", "must be from 0 to 500");
    // Written as a negation so that NaN is rejected too.
    if (!(lifetime > 0.0f))
        fail("lifetime", "must be more than 0 seconds");
    if (minSpeed < 0.0f || maxSpeed < minSpeed)
        fail("maxSpeed", "must be at least minSpeed, and minSpeed at least 0");
    if (startSize < 0.0f)
        fail("startSize", "must not be negative");
    if (endSize < 0.0f)
        fail("endSize", "must not be negative");
    if (emitRadius < 0.0f)
        fail("emitRadius", "must not be negative");
    if (colors.empty())
        fail("colors", "must list at least one colour");
    if (shape != "Circle" && shape != "Rect" && shape != "RoundedRect")
        fail("shape", "must be \"Circle\", \"Rect\" or \"RoundedRect\"");
}

// The shape is read from settings_, not from the moved-from parameter; this relies on settings_
// being declared before shape_.
ParticleBurst::ParticleBurst(ParticleBurstSettings settings)
    : settings_(std::move(settings)), shape_(ShapeNamed(settings_.shape)) {
    const int count = std::clamp(settings_.count, 0, ParticleBurstSettings::MaxCount);
    particles_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float half = settings_.spread * 0.5f;
        // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
        const float degrees = settings_.direction + Random::Range(-half, half);
        const float speed = Random::Range(settings_.minSpeed, settings_.maxSpeed);
        const float radians = degrees * Mathf::Deg2Rad;
        Particle particle;
        particle.position = Random::insideUnitCircle() * settings_.emitRadius;
        particle.velocity = Vector2(std::cos(radians), std::sin(radians)) * speed;
        particle.color =
            settings_.colors.empty()
                ? Color::white()
                : settings_.colors[static_cast<std::size_t>(i) % settings_.colors.size()];
        particles_.push_back(particle);
    }
}

void ParticleBurst::Update(float dt) {
    if (dt <= 0.0f || Done())
        return;
    age_ += dt;
    for (Particle& particle : particles_) {
        // Velocity changes before position: with gravity 10, dt 0.1 and an upward speed of 5, the
        // speed becomes 4 and the particle rises 0.4.
        particle.velocity.y -= settings_.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.age = age_;
    }
    if (age_ >= settings_.lifetime)
        particles_.clear();
}

float ParticleBurst::Progress() const {
    // The test avoids dividing by a zero lifetime, which counts as finished.
    return settings_.lifetime > 0.0f ? std::clamp(age_ / settings_.lifetime, 0.0f, 1.0f) : 1.0f;
}

float ParticleBurst::Size() const {
    // From 10 to 2 at progress 0.25, the size is 8.
    return settings_.startSize + (settings_.endSize - settings_.startSize) * Progress();
}

float ParticleBurst::Alpha() const {
    return settings_.fadeOut ? 1.0f - Progress() : 1.0f;
}

}  // namespace engine
