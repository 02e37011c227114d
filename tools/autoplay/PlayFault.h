// A fault the automatic player saw: which check, on which screen, what it saw, the picture.
#pragma once

#include <string>

namespace korvel::Plovets::Tools::Autoplay {

struct PlayFault {
    // The check's id: "soft-lock", "tutorial-dim", "counter-down", "spend-without-press",
    // "clock-under-cover", "resume".
    std::string check;
    std::string screen;
    std::string detail;
    std::string screenshot;
    int level = 0;
    long frame = 0;

    [[nodiscard]] std::string Describe() const {
        return check + " on " + screen + " (level " + std::to_string(level) + ", frame " +
               std::to_string(frame) + "): " + detail +
               (screenshot.empty() ? std::string() : "; screenshot " + screenshot);
    }
};

}  // namespace korvel::Plovets::Tools::Autoplay
