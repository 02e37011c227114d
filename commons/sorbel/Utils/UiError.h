// The error every framework operation reports instead of throwing: one
// message, written for the log.
#pragma once

#include <string>

namespace korvel::Commons::Sorbel {

class UiError {
public:
    explicit UiError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace korvel::Commons::Sorbel
