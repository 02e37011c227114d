// Argument errors that name the offending parameter or setting, so a bad
// settings record is reported by the field that is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons {

class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(paramName.empty() ? message
                                                  : message + " (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// A required value is missing or empty.
class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// A value lies outside the range it must be in.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

}  // namespace korvel::Commons
