// Why something the player asked for did not happen, in a panel's message line: the words go
// into the line and its animator plays the display trigger from the start, so a second refusal
// pulses again. The tasks panel, the shop tab and the shop's offer popups show their refusals
// this way.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Elements {

class NotificationMessage {
public:
    static constexpr const char* DefaultDisplayTrigger = "Display";

    static void Show(const engine::Handle<engine::Text>& line,
                     const engine::Handle<engine::Animator>& animator, const std::string& trigger,
                     const std::string& message) {
        if (auto* text = line.Get()) {
            text->SetText(message);
            text->gameObject().SetActive(true);
        }
        if (auto* playing = animator.Get()) {
            playing->ResetTrigger(trigger);
            playing->SetTrigger(trigger);
        }
    }
};

}  // namespace korvel::Plovets::UI::Elements
