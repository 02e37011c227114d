// The device's haptic feedback: plays one feedback kind (numbered as the
// device service numbers them) at once.
#pragma once

namespace engine {

class IHapticService {
public:
    virtual ~IHapticService() = default;
    virtual void Play(int feedbackKind) = 0;
};

}  // namespace engine
