// Identifiers of KVUtility.
#include "commons/utilities/KVUtility.h"

#include <sstream>

#include "commons/utilities/Math/MathUtility.h"

namespace korvel::Commons::Utility {

// Builds an identifier by joining a random number and the milliseconds since Epoch, with no
// separator.
std::string KVUtility::GenerateId(int randomPart, const engine::DateTime& localNow) {
    const double milliseconds = localNow.SecondsSince(Epoch()) * 1000.0;
    std::ostringstream text;
    // The default of 6 digits would turn the twelve-digit millisecond count into exponent form and
    // lose its low digits.
    text.precision(15);  // the general number format of a double
    text << randomPart << milliseconds;
    return text.str();
}

std::string KVUtility::GenerateId(const engine::IDeviceClock& clock) {
    return GenerateId(Math::MathUtility::NextRandom(0, 10000), clock.ToLocal(clock.UtcNow()));
}

}  // namespace korvel::Commons::Utility
