// The per-stage action recorder as the core game holds it.
#pragma once

namespace korvel::Plovets::Infrastructure::GameplayRecording {

class IGameplayRecorder {
public:
    virtual ~IGameplayRecorder() = default;
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
