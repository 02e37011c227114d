// What JsonFieldReader does with a field its record lists but the JSON lacks.
#pragma once

namespace engine {

enum class MissingFieldPolicy {
    // Records written by the game itself: older files lack newer fields.
    KeepDefault,
    // Hand-written settings: a missing field is more likely a typo.
    Reject,
};

}  // namespace engine
