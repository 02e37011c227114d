// The game's race view: the library's, with the button haptic before each of the panel's
// commands.
#pragma once

#include <functional>

#include "commons/fakeracesystem/Ui/FakeRaceViewBase.h"

namespace korvel::Plovets::UI::FakeRace {

// Each override runs the stored haptic and then forwards the same command to the base view, which
// still does the actual work. The haptic comes first, so it does not depend on what the command
// does to the panel.
class FakeRaceView final : public korvel::Commons::FakeRaceSystem::Ui::FakeRaceViewBase {
public:
    FakeRaceView(korvel::Commons::Sorbel::Sorbel& root, std::function<void()> haptics)
        : FakeRaceViewBase(root), haptics_(std::move(haptics)) {}

    void OnStartRaceCommand() override {
        PlayHapticFeedback();
        FakeRaceViewBase::OnStartRaceCommand();
    }
    void OnCloseCommand() override {
        PlayHapticFeedback();
        FakeRaceViewBase::OnCloseCommand();
    }
    void OnFinalizeRaceCommand() override {
        PlayHapticFeedback();
        FakeRaceViewBase::OnFinalizeRaceCommand();
    }

private:
    // An empty std::function throws when called, which would stop the command before it reached
    // the base view.
    void PlayHapticFeedback() const {
        if (haptics_)
            haptics_();
    }

    std::function<void()> haptics_;
};

}  // namespace korvel::Plovets::UI::FakeRace
