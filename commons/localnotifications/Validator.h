// A notice the platform can show: a non-zero span, a title and a body.
#pragma once

#include <optional>
#include <string>

namespace korvel::Commons::LocalNotifications {

class Validator {
public:
    Validator() = delete;
    // key, sub and category are not checked.
    [[nodiscard]] static bool Validate(int, const std::string& title,
                                       const std::optional<std::string>&, const std::string& body,
                                       const std::string&, double triggerSpanSeconds) {
        return triggerSpanSeconds != 0.0 && !body.empty() && !title.empty();
    }
};

}  // namespace korvel::Commons::LocalNotifications
