// Easing curves in normalised form: progress p in [0, 1] maps to an eased
// progress that starts at 0 and ends at 1 (Back and Elastic overshoot on the
// way). Settings records name an ease by its enumerator name.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The curve tweens use when none is set.
    static constexpr Ease Default = Ease::OutQuad;

    static float Evaluate(Ease ease, float p);
    // "OutQuad" -> Ease::OutQuad; nothing for an unknown name.
    static std::optional<Ease> Parse(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace engine
