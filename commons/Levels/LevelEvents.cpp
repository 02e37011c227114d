// The level-lifecycle event objects.
#include "commons/Levels/LevelEvents.h"

namespace korvel::Commons::Levels {

// Definitions of the static events that the header declares; its Trigger functions raise these
// same process-wide objects, so a subscriber needs no level instance.
engine::Event<int> LevelEvents::OnLevelCreated;
engine::Event<int> LevelEvents::OnLevelStarted;
engine::Event<int, bool> LevelEvents::OnLevelResulting;
engine::Event<int, bool> LevelEvents::OnLevelResulted;
engine::Event<int> LevelEvents::OnLevelDestroying;
engine::Event<int> LevelEvents::OnLevelDestroyed;

}  // namespace korvel::Commons::Levels
