// Curve evaluation.
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Evaluates a keyframe curve: Evaluate first folds the time into the keys' span through Wrap, then
// finds the two neighbouring keys by binary search and blends them. Both steps rely on keys_ being
// sorted by time, which the constructor and AddKey maintain. EvaluateNormalized only converts its
// progress to a time and hands over to Evaluate.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; at that time the last of them
    // supplies the value, which allows a sudden jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Slopes equal to the chord reduce the cubic to a straight line: (1, 0) to (3, 10) gives slope
    // 5. Equal times would divide by zero, hence 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Goes after any keys of the same time, matching the order the constructor keeps.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    // All keys share one time here, and fmod by a zero span would give NaN.
    if (span <= 0.0f) {
        return start;
    }
    const CurveWrapMode mode = time < start ? preWrapMode : postWrapMode;
    // The end time itself counts as inside, so a looping curve returns its last value there rather
    // than its first.
    if ((time >= start && time <= end) || mode == CurveWrapMode::Clamp) {
        return std::clamp(time, start, end);
    }
    const float offset = time - start;
    if (mode == CurveWrapMode::Loop) {
        float local = std::fmod(offset, span);
        // fmod keeps the sign of the offset, so times before the start come out negative. With
        // keys from 0 to 2, time -0.5 becomes 1.5.
        if (local < 0.0f) {
            local += span;
        }
        return start + local;
    }
    // Ping-pong: even spans forwards, odd spans backwards.
    float local = std::fmod(offset, 2.0f * span);
    if (local < 0.0f) {
        local += 2.0f * span;
    }
    // With keys from 0 to 2, time 3 lies on the way back and maps to 4 - 3 = 1.
    return start + (local <= span ? local : 2.0f * span - local);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    const float t = Wrap(time);
    // Finds the first key strictly later than t, so a time exactly on a key starts the piece
    // leaving it, and the last key's time finds none.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) {
        return b.value;
    }
    // Cubic Hermite with the tangents scaled to the piece's length.
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Halfway between (0, 0) leaving with slope 4 and (0.5, 1.2) entering flat, this gives 0.125 *
    // 0.5 * 4 + 0.5 * 1.2 = 0.85.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::EvaluateNormalized(float progress) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    // Progress is not limited here; values outside 0..1 fall under the wrap modes.
    return Evaluate(start + progress * (end - start));
}

}  // namespace engine
