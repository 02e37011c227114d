// The foundation's six level-lifecycle events. The word puzzle runs its own level flow and
// raises none of them; the pointer-input base, pools and currency listen to them.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Commons::Levels {

class LevelEvents {
public:
    LevelEvents() = delete;

    static engine::Event<int> OnLevelCreated;
    static engine::Event<int> OnLevelStarted;
    static engine::Event<int, bool> OnLevelResulting;
    static engine::Event<int, bool> OnLevelResulted;
    static engine::Event<int> OnLevelDestroying;
    static engine::Event<int> OnLevelDestroyed;

    static void TriggerLevelCreated(int level) { OnLevelCreated.Raise(level); }
    static void TriggerLevelStarted(int level) { OnLevelStarted.Raise(level); }
    static void TriggerLevelResulting(int level, bool success) {
        OnLevelResulting.Raise(level, success);
    }
    static void TriggerLevelResulted(int level, bool success) {
        OnLevelResulted.Raise(level, success);
    }
    static void TriggerLevelDestroying(int level) { OnLevelDestroying.Raise(level); }
    static void TriggerLevelDestroyed(int level) { OnLevelDestroyed.Raise(level); }
};

}  // namespace korvel::Commons::Levels
