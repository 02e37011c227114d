// A gate that lets a clip through at most once per locked interval: asked
// too soon after the last time it let the clip through, it answers no and
// keeps the earlier time.
#pragma once

#include <optional>
#include <string>

#include "commons/fx/ClipIdHolder.h"

namespace korvel::Commons::Fx {

class SelectiveIntervalClipTrigger {
public:
    SelectiveIntervalClipTrigger(float lockedIntervalDuration, ClipIdHolder clipId)
        : clipId_(std::move(clipId)), lockedIntervalDuration_(lockedIntervalDuration) {}

    // id: the clip id, whatever the answer.
    [[nodiscard]] bool AreWeThereYet(float time, std::string& id) {
        id = clipId_.name;
        if (lastTriggerTime_ && time - *lastTriggerTime_ < lockedIntervalDuration_) {
            return false;
        }
        lastTriggerTime_ = time;
        return true;
    }

private:
    ClipIdHolder clipId_;
    float lockedIntervalDuration_;
    std::optional<float> lastTriggerTime_;
};

}  // namespace korvel::Commons::Fx
