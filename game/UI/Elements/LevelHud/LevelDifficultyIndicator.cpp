// The difficulty banner's routine.
#include "game/UI/Elements/LevelHud/LevelDifficultyIndicator.h"

#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::UI::Elements {

namespace {

// Shows the banner for hard and very hard levels through a routine that sets the label, waits and
// hides the root again. A level start first ends a running banner, then picks the colour and
// starts the next one. The routine takes its arguments by value because they must outlive the call
// that started it.
engine::Routine ShowBanner(engine::Handle<engine::GameObject> root,
                           engine::Handle<engine::Text> text, std::string label, float seconds) {
    if (auto* t = text.Get())
        t->SetText(label);
    if (auto* r = root.Get())
        r->SetActive(true);
    co_await engine::WaitForSeconds{seconds};
    // Looked up again because the object may have been destroyed during the wait.
    if (auto* r = root.Get())
        r->SetActive(false);
}

}  // namespace

void LevelDifficultyIndicator::Initialize() {
    Hide();
}

void LevelDifficultyIndicator::Hide() {
    if (auto* r = root.Get())
        r->SetActive(false);
}

bool LevelDifficultyIndicator::IsShowing() const {
    const auto* r = root.Get();
    return r != nullptr && r->activeSelf();
}

void LevelDifficultyIndicator::LevelStarted(Data::LevelDifficulty difficulty) {
    // Left running, the old routine would hide the new banner early: with 1 second each and starts
    // 0.4 apart, after 0.6. Stopping it skips its own hide, hence the call here.
    if (engine::Routines::IsRunning(banner_)) {
        engine::Routines::Stop(banner_);
        Hide();
    }
    banner_ = {};
    if (difficulty != Data::LevelDifficulty::Hard && difficulty != Data::LevelDifficulty::VeryHard)
        return;
    if (auto* image = backgroundImage.Get()) {
        image->SetColor(difficulty == Data::LevelDifficulty::Hard ? hardLevelBackground
                                                                  : veryHardLevelBackground);
    }
    banner_ = engine::Routines::Start(
        *this, ShowBanner(root, difficultyText,
                          Data::EnumConversionUtility::GetLevelDifficultyText(difficulty) +
                              " LEVEL",
                          showDuration));
}

}  // namespace korvel::Plovets::UI::Elements
