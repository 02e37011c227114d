// A curve of keyframes, each a value with the slopes it leaves and enters
// with, evaluated as cubic Hermite pieces between keys. Outside its keys the
// curve is held (Clamp), repeated (Loop) or run back and forth (PingPong).
// Effects use it for authored shapes of motion: Evaluate takes a time in the
// keys' own units, EvaluateNormalized a 0..1 progress over the keys' span.
//
//   AnimationCurve bounce({{0, 0, 0, 4}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
//   float scale = bounce.EvaluateNormalized(p);
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

enum class CurveWrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (t0, v0) to (t1, v1) in a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 without keys, the key's value with one.
    float Evaluate(float time) const;
    // progress 0..1 mapped onto the first to the last key's time.
    float EvaluateNormalized(float progress) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
    }

private:
    float Wrap(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::CurveWrapMode> {
    static constexpr std::array<std::pair<engine::CurveWrapMode, std::string_view>, 3> values{
        {{engine::CurveWrapMode::Clamp, "Clamp"},
         {engine::CurveWrapMode::Loop, "Loop"},
         {engine::CurveWrapMode::PingPong, "PingPong"}}};
};
