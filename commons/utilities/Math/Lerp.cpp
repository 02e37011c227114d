// The easing-function form of Lerp.
#include "commons/utilities/Math/Lerp.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Utility::Math {

// Blends from start to end by the eased progress; an easing result outside 0 to 1 carries the
// value past either end.
float Lerp::Extended(float start, float end, float p, const Easing& easing) {
    if (!easing) {
        Debug::DebugWrapper::Log("easing function cannot ve null");
        return start;
    }
    return start + (end - start) * easing(p);
}

}  // namespace korvel::Commons::Utility::Math
