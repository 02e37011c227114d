// A tutorial script failure: "Ftue flow <id> ..." and what went wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons::Ftue {

class FtueCommandProcessException : public std::runtime_error {
public:
    explicit FtueCommandProcessException(const std::string& message)
        : std::runtime_error(message) {}
};

}  // namespace korvel::Commons::Ftue
