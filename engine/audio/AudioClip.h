// A loaded sound: its name (the file it came from), its length and the
// device's own handle to the decoded samples.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float lengthSeconds = 0.0f;
    // What the device decoded; only the device that loaded the clip reads it.
    std::shared_ptr<void> samples;
};

}  // namespace engine
