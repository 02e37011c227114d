// The reports of the placeholder level.
#include "commons/Levels/NoopLevel.h"

#include "engine/core/Debug.h"

namespace korvel::Commons::Levels {

namespace {

void Report(const char* warning) {
    engine::Debug::LogError(NoopLevel::LevelImplementationNotSetMessage);
    engine::Debug::LogWarning(warning);
}

}  // namespace

void NoopLevel::Create(int, float, float, bool, const LevelWorldType&, ILevelWorldParameters*) {
    Report("Calling empty ILevel.Create method");
}

void NoopLevel::Clear(bool) {
    Report("Calling empty ILevel.Clear method");
}

void NoopLevel::Start() {
    Report("Calling empty ILevel.Start method");
}

bool NoopLevel::TryGetLevelProperty(const std::string&, std::any& value) {
    Report("Calling empty ILevel.GetLevelProperty method");
    // Clears whatever the caller's value held, so an old property cannot be taken for a found one.
    value.reset();
    return false;
}

}  // namespace korvel::Commons::Levels
