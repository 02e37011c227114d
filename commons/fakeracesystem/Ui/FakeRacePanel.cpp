// Drawing the race panel's faces.
#include "commons/fakeracesystem/Ui/FakeRacePanel.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

namespace Sorbel = korvel::Commons::Sorbel;

// Shows one of four faces for the race's state and passes button presses on to the property's
// commands. Initialize builds the shared utility and its icon map first, because the faces take
// their chips and reward pictures from it. While open, the panel listens to the property's events,
// and UpdatePanel picks the face on every change. Each Show method hides all faces before filling
// its own, which also brings their chips back to the pools for reuse.
Sorbel::UiResult<Sorbel::UiError> FakeRacePanel::Initialize(Sorbel::IUiWindowManager& manager) {
    utility_ = std::make_shared<FakeRaceUIUtility>(utilitySettings);
    utility_->InitializeRewardIconMap();
    raceNotStartedPanel.Initialize(utility_);
    raceOnGoingPanel.Initialize(utility_);
    raceWonPanel.Initialize(utility_);
    raceLostPanel.Initialize(utility_);
    HideAllSubPanels();
    return UiPanel::Initialize(manager);
}

void FakeRacePanel::OnOpened() {
    if (property) {
        updated_ = property->OnPropertyUpdated.SubscribeScoped([this] { UpdatePanel(); });
        // A time tick rewrites only the running face's text, without a redraw that would return
        // and take chips every time.
        remaining_ = property->OnRaceRemainingTimeUpdated.SubscribeScoped(
            [this](std::int32_t remaining) { raceOnGoingPanel.UpdateRemainingTime(remaining); });
    }
    // Draws the present state at once; the subscriptions above only bring later changes.
    UpdatePanel();
    UiPanel::OnOpened();
}

void FakeRacePanel::OnClosed() {
    // The listeners capture this, so they are held only while the panel is open.
    updated_ = {};
    remaining_ = {};
    HideAllSubPanels();
    UiPanel::OnClosed();
}

void FakeRacePanel::UpdatePanel() {
    if (!property)
        return;
    switch (property->RaceState) {
        case RaceState::Finished:
            // A finished race without finishedData counts as lost. This check also lets
            // ShowWonPanel dereference the data.
            if (property->fakeRaceData.finishedData && property->fakeRaceData.finishedData->isSuccess)
                ShowWonPanel();
            else
                ShowLostPanel();
            break;
        case RaceState::OnGoing: ShowOnGoingPanel(); break;
        case RaceState::NotStarted: ShowNotStartedPanel(); break;
        // NA and Locked have no face of their own and leave the current one as it is.
        default: break;
    }
}

void FakeRacePanel::HideAllSubPanels() {
    raceNotStartedPanel.Hide();
    raceOnGoingPanel.Hide();
    raceWonPanel.Hide();
    raceLostPanel.Hide();
}

void FakeRacePanel::ShowNotStartedPanel() {
    HideAllSubPanels();
    if (property->fakeRaceData.notStartedData)
        raceNotStartedPanel.UpdateIndicators(*property->fakeRaceData.notStartedData);
    raceNotStartedPanel.Show();
}

void FakeRacePanel::ShowOnGoingPanel() {
    HideAllSubPanels();
    if (property->fakeRaceData.onGoingData)
        raceOnGoingPanel.UpdateIndicators(*property->fakeRaceData.onGoingData);
    raceOnGoingPanel.Show();
}

void FakeRacePanel::ShowWonPanel() {
    HideAllSubPanels();
    // Needs finishedData to be set, which UpdatePanel checks before choosing this face.
    raceWonPanel.UpdateIndicators(*property->fakeRaceData.finishedData);
    raceWonPanel.Show();
}

void FakeRacePanel::ShowLostPanel() {
    HideAllSubPanels();
    raceLostPanel.Show();
}

void FakeRacePanel::OnOverlayInteraction(Sorbel::InteractionType type, int priority) {
    if (type == Sorbel::InteractionType::Click && priority == 0)
        CloseButton();
}

void FakeRacePanel::CloseButton() {
    if (property && property->OnCloseCommand)
        property->OnCloseCommand();
}

void FakeRacePanel::StartRaceButton() {
    if (property && property->OnStartRaceCommand)
        property->OnStartRaceCommand();
}

void FakeRacePanel::FinalizeRaceButton() {
    if (property && property->OnFinalizeRaceCommand)
        property->OnFinalizeRaceCommand();
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
