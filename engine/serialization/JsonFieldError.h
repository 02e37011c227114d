// The error of a JSON record that cannot be read: its text names the reader's
// tag, the file and the field path, e.g.
// "[Settings] assets/Settings/LivesParameters.json: field 'refillTime' must be a number".
#pragma once

#include <stdexcept>

namespace engine {

class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
