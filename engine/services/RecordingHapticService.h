// A desktop has no haptic device: this stand-in keeps every feedback it was
// asked to play, with the frame it came in, so tests and the developer's
// log can see them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/services/IHapticService.h"

namespace engine {

class RecordingHapticService final : public IHapticService {
public:
    struct Played {
        int kind = 0;
        int frame = 0;
    };

    void Play(int feedbackKind) override {
        played_.push_back({feedbackKind, Time::frameCount()});
        Debug::Log("[Haptics] feedback " + std::to_string(feedbackKind));
    }
    const std::vector<Played>& PlayedFeedback() const { return played_; }

private:
    std::vector<Played> played_;
};

}  // namespace engine
