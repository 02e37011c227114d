// Power ratios to decibels and back.
#pragma once

#include <cmath>

namespace korvel::Commons::Audio {

struct Utilities {
    static float ConvertToDb(float ratio) { return 10.0f * std::log10(ratio); }
    static float ConvertFromDb(float decibels) { return std::pow(10.0f, decibels / 10.0f); }
};

}  // namespace korvel::Commons::Audio
