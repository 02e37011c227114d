// The race panel's opening, closing and commands.
#include "commons/fakeracesystem/Ui/FakeRaceViewBase.h"

#include <string>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Keeps one lazily made property object between the race and the panel: race events refresh it and
// then trigger its listeners, and the panel's commands come back through its callbacks. Callbacks
// and race are both reached through weak pointers, so neither side keeps the other alive. The view
// has to be owned by a shared_ptr before the property is first made, because weak_from_this is
// empty until then and the callbacks would do nothing.
FakeRaceViewBase::FakeRaceViewBase(korvel::Commons::Sorbel::Sorbel& root) : root_(root) {}

void FakeRaceViewBase::SetupProperty() {
    // Made once and then reused, so an open panel and later updates share the same object.
    if (property_)
        return;
    property_ = std::make_shared<FakeRacePanelProperties>();
    // The open panel holds the property; a view gone meanwhile answers nothing.
    std::weak_ptr<FakeRaceViewBase> self = weak_from_this();
    property_->OnStartRaceCommand = [self] {
        if (auto view = self.lock())
            view->OnStartRaceCommand();
    };
    property_->OnCloseCommand = [self] {
        if (auto view = self.lock())
            view->OnCloseCommand();
    };
    property_->OnFinalizeRaceCommand = [self] {
        if (auto view = self.lock())
            view->OnFinalizeRaceCommand();
    };
}

void FakeRaceViewBase::UpdateProperty() {
    SetupProperty();
    auto race = raceSystem_.lock();
    // With the race gone, the property keeps the values it last had.
    if (!race)
        return;
    property_->RaceState = race->GetRaceState();
    property_->fakeRaceData = race->GetUIData();
}

void FakeRaceViewBase::OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t) {
    SetupProperty();
    property_->TriggerRaceRemainingTimeUpdated(remaining);
}

void FakeRaceViewBase::OnRaceStateUpdated(RaceState) {
    // Refresh comes before the trigger, so listeners read the new state and data.
    UpdateProperty();
    property_->TriggerPropertyUpdated();
}

void FakeRaceViewBase::OnRaceRankingsUpdated() {
    UpdateProperty();
    property_->TriggerPropertyUpdated();
}

void FakeRaceViewBase::Open() {
    if (root_.IsActive(PanelName))
        return;
    UpdateProperty();
    auto opened = root_.OpenWith(PanelName, property_, "", false, {});
    if (!opened.IsSuccess())
        DebugWrapper::Log("Failed to open Fake Race Panel. Error: " + opened.error().message() + ".");
}

void FakeRaceViewBase::Close() {
    if (!root_.IsActive(PanelName))
        return;
    auto closed = root_.Close(PanelName);
    if (!closed.IsSuccess())
        DebugWrapper::Log("Failed to close Fake Race Panel. Error: " + closed.error().message() + ".");
}

void FakeRaceViewBase::OnStartRaceCommand() {
    // The panel stays open when the race is gone or refuses to start.
    auto race = raceSystem_.lock();
    if (race && race->StartNewRaceCommand())
        Close();
}

void FakeRaceViewBase::OnCloseCommand() { Close(); }

void FakeRaceViewBase::OnFinalizeRaceCommand() {
    if (auto race = raceSystem_.lock())
        race->FinalizeRace();
    // Closes even when the race is already gone, unlike the start command.
    Close();
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
