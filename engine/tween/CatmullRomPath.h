// A smooth curve through a list of points (a uniform Catmull-Rom spline),
// walked by arc length so that a path tween moves at an
// even speed. The curve passes exactly through every point; an open path
// extends its end tangents by mirroring, a closed one runs back to the first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tween/TweenValueTraits.h"

namespace engine {

template <class T>
class CatmullRomPath {
public:
    // `resolution`: samples per span used to measure the curve's length.
    CatmullRomPath(std::vector<T> points, bool closed, int resolution = 10)
        : points_(std::move(points)),
          closed_(closed),
          resolution_(static_cast<std::size_t>(std::max(resolution, 1))) {
        if (points_.empty()) {
            throw std::invalid_argument("[Tween] a path needs at least one point");
        }
        Measure();
    }

    std::size_t PointCount() const { return points_.size(); }
    std::size_t SpanCount() const {
        if (points_.size() < 2) {
            return 0;
        }
        return closed_ ? points_.size() : points_.size() - 1;
    }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Arc length from the start to point i (for a closed path, i == count
    // means the way back to the first point).
    float DistanceAtPoint(std::size_t i) const {
        const std::size_t sample = std::min(i * resolution_, lengths_.size() - 1);
        return lengths_[sample];
    }

    // The point at a fraction (0..1, clamped) of the path's length.
    T Evaluate(float fraction) const {
        const std::size_t spans = SpanCount();
        if (spans == 0) {
            return points_.front();
        }
        fraction = std::clamp(fraction, 0.0f, 1.0f);
        if (fraction >= 1.0f) {
            return closed_ ? points_.front() : points_.back();
        }
        const float target = fraction * Length();
        // The last sample whose distance does not pass the target.
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
        std::size_t sample = static_cast<std::size_t>(
            std::max<std::ptrdiff_t>(0, std::distance(lengths_.begin(), it) - 1));
        sample = std::min(sample, lengths_.size() - 2);
        const float a = lengths_[sample];
        const float b = lengths_[sample + 1];
        const float local = b > a ? (target - a) / (b - a) : 0.0f;
        const std::size_t span = sample / resolution_;
        const float t =
            (static_cast<float>(sample % resolution_) + local) / static_cast<float>(resolution_);
        return OnSpan(span, t);
    }

    // Point at parameter t (0..1) of one span.
    T OnSpan(std::size_t span, float t) const {
        const T& p0 = At(static_cast<std::ptrdiff_t>(span) - 1);
        const T& p1 = At(static_cast<std::ptrdiff_t>(span));
        const T& p2 = At(static_cast<std::ptrdiff_t>(span) + 1);
        const T& p3 = At(static_cast<std::ptrdiff_t>(span) + 2);
        if (t <= 0.0f) {
            return p1;
        }
        if (t >= 1.0f) {
            return p2;
        }
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }

private:
    // Control point by index, with the virtual points beyond the ends.
    const T& At(std::ptrdiff_t i) const {
        const auto n = static_cast<std::ptrdiff_t>(points_.size());
        if (closed_) {
            return points_[static_cast<std::size_t>(((i % n) + n) % n)];
        }
        if (i < 0) {
            return before_;
        }
        if (i >= n) {
            return after_;
        }
        return points_[static_cast<std::size_t>(i)];
    }

    void Measure() {
        const std::size_t n = points_.size();
        before_ = points_.front();
        after_ = points_.back();
        if (!closed_ && n >= 2) {
            // Mirror the neighbour so the curve leaves and arrives straight.
            before_ = points_[0] * 2.0f - points_[1];
            after_ = points_[n - 1] * 2.0f - points_[n - 2];
        }
        lengths_.assign(1, 0.0f);
        T previous = points_.front();
        for (std::size_t span = 0; span < SpanCount(); ++span) {
            for (std::size_t k = 1; k <= resolution_; ++k) {
                const T current =
                    OnSpan(span, static_cast<float>(k) / static_cast<float>(resolution_));
                lengths_.push_back(lengths_.back() +
                                   TweenValueTraits<T>::Distance(previous, current));
                previous = current;
            }
        }
    }

    std::vector<T> points_;
    bool closed_ = false;
    std::size_t resolution_ = 10;
    T before_{};
    T after_{};
    std::vector<float> lengths_;  // arc length at every sample, first is 0
};

}  // namespace engine
