// The cash register's remaining time as its button writes it: "1h 2m 5s", "1m", "Ready!" at 0,
// empty without a countdown. A span of a day or more keeps its days in the hours ("26h 3m")
// rather than dropping them.
#pragma once

#include <string>

namespace korvel::Plovets::UI::Views::IdleCoin {

struct RemainingTimeText {
    static constexpr const char* Ready = "Ready!";

    [[nodiscard]] static std::string Format(long long seconds) {
        if (seconds < 0)
            return "";
        if (seconds == 0)
            return Ready;
        const long long hours = seconds / 3600;
        const long long minutes = seconds / 60 % 60;
        const long long secs = seconds % 60;
        std::string text;
        if (hours > 0)
            text += std::to_string(hours) + "h ";
        if (minutes > 0)
            text += std::to_string(minutes) + "m ";
        if (secs > 0)
            text += std::to_string(secs) + "s";
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }
};

}  // namespace korvel::Plovets::UI::Views::IdleCoin
