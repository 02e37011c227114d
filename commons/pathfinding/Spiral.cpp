// Spiral table and walks.
#include "commons/pathfinding/Spiral.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace korvel::Commons::Utility {

// Fills two parallel tables, points and radii, at equal angle steps and answers queries by
// interpolating between neighbouring entries. Generate lays down the first block; a look-up beyond
// the end appends more, so even a query can change the tables. Both arc measurements share one
// stepping loop, which samples the curve through that same look-up. Generate must run before
// look-ups, and Kill puts the object back in the not-ready state.
Spiral::Spiral(float startingPoint, float armDistanceAffector, float angularResolution)
    : armDistanceAffector_(armDistanceAffector),
      startingPoint_(startingPoint),
      angularResolution_(angularResolution) {
    // The negated comparison also rejects NaN. With the growth factor not negative, a positive
    // start keeps the radii above 0, which the division in Walk depends on.
    if (!(startingPoint > 0.0f)) {
        throw std::invalid_argument("startingPoint: a spiral's starting radius must be above 0");
    }
    if (!(angularResolution > 0.0f)) {
        throw std::invalid_argument("angularResolution: the angle step must be above 0");
    }
    if (armDistanceAffector < 0.0f) {
        throw std::invalid_argument("armDistanceAffector: the radius may not shrink");
    }
}

void Spiral::Generate() {
    points_.assign(DEFAULT_ARRAY_SIZE, engine::Vector3());
    radii_.assign(DEFAULT_ARRAY_SIZE, 0.0f);
    CalculatePoints(0, DEFAULT_ARRAY_SIZE);
}

void Spiral::Kill() {
    points_.clear();
    radii_.clear();
}

void Spiral::CalculatePoints(int start, int end) {
    // Restarting from the index makes a block independent of whatever Theta held before: at a
    // resolution of 0.01, entry 8192 starts from 81.92.
    Theta = static_cast<float>(start) * angularResolution_;
    for (int j = start; j < end; ++j) {
        const float radius = startingPoint_ + armDistanceAffector_ * Theta;
        radii_[static_cast<std::size_t>(j)] = radius;
        Theta += angularResolution_;
        points_[static_cast<std::size_t>(j)] =
            engine::Vector3(std::cos(Theta) * radius, std::sin(Theta) * radius, 0.0f);
    }
}

void Spiral::ExtendSelf() {
    const auto oldLength = static_cast<int>(points_.size());
    const int newLength = oldLength + DEFAULT_ARRAY_SIZE;
    points_.resize(static_cast<std::size_t>(newLength));
    radii_.resize(static_cast<std::size_t>(newLength));
    CalculatePoints(oldLength, newLength);
}

std::pair<engine::Vector3, float> Spiral::GetLocalPointAtAngle(float angle) {
    if (!IsReady()) {
        throw std::logic_error("Spiral queried before Generate");
    }
    if (!(angle >= 0.0f)) {
        throw std::invalid_argument("angle: a spiral has no point at a negative angle");
    }
    const float f = angle / angularResolution_;
    const auto k = static_cast<long long>(std::floor(f));
    // Tested before any growth, so a refused angle leaves the table untouched.
    if (k >= kMaxTableSize) {
        throw std::length_error("angle: the spiral's table would grow past " +
                                std::to_string(kMaxTableSize) + " entries");
    }
    // Interpolation also reads entry k + 1, so k = 8191 with 8192 entries already needs another
    // block.
    while (k >= static_cast<long long>(points_.size()) - 1) {
        ExtendSelf();
    }
    const float t = engine::Mathf::Clamp01(f - static_cast<float>(k));
    const engine::Vector3 a = points_[static_cast<std::size_t>(k)];
    const engine::Vector3 b = points_[static_cast<std::size_t>(k + 1)];
    const float ra = radii_[static_cast<std::size_t>(k)];
    const float rb = radii_[static_cast<std::size_t>(k + 1)];
    return {engine::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0f),
            ra + t * (rb - ra)};
}

float Spiral::GetArcLengthBetweenAngles(float startingAngle, float endingAngle) {
    // Equal, reversed or NaN angles return here without a look-up, so they give 0 even before
    // Generate.
    if (!(startingAngle < endingAngle)) {
        return 0.0f;
    }
    return Walk(startingAngle, [endingAngle](float angle, float) { return angle < endingAngle; })
        .second;
}

float Spiral::GetArcExtremityAngle(float startingAngle, float length) {
    if (!(length > 0.0f)) {
        return startingAngle;
    }
    return Walk(startingAngle, [length](float, float sum) { return sum < length; }).first;
}

std::pair<float, float> Spiral::Walk(float startingAngle,
                                     const std::function<bool(float, float)>& goOn) {
    float sum = 0.0f;
    float angle = startingAngle;
    bool hasPrevious = false;
    engine::Vector3 previous;
    do {
        const auto [p, r] = GetLocalPointAtAngle(angle);
        if (hasPrevious) {
            sum += (p - previous).magnitude();
        }
        previous = p;
        hasPrevious = true;
        // The angle step shrinks as the radius grows: at radius 2 it is 0.0005. goOn then sees the
        // angle of the next sample, while sum reaches only the last one taken.
        angle += 0.001f / r;
    } while (goOn(angle, sum));
    return {angle, sum};
}

}  // namespace korvel::Commons::Utility
