// Reading a save-store key as a type other than the one stored under it.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons {

class InvalidCastError : public std::runtime_error {
public:
    explicit InvalidCastError(const std::string& what)
        : std::runtime_error("[Persistence] " + what) {}
};

}  // namespace korvel::Commons
