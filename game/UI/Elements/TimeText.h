// The UI's time texts: whole minutes and seconds, two digits each, minutes
// allowed past 59 ("60:00" for an hour). A negative count (no countdown runs)
// reads as 00:00 rather than as a minus sign inside the seconds.
#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace korvel::Plovets::UI::Elements {

inline std::string TimeText(int seconds) {
    const int s = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

}  // namespace korvel::Plovets::UI::Elements
