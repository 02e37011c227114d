// The race panel: one of four faces by the race's state (not started, running,
// won, lost), redrawn whenever the view says the race changed, with the time
// left ticking on the running face.
#pragma once

#include <memory>

#include "commons/fakeracesystem/Ui/FakeRacePanelProperties.h"
#include "commons/fakeracesystem/Ui/FakeRaceUIUtility.h"
#include "commons/fakeracesystem/Ui/RaceLostPanel.h"
#include "commons/fakeracesystem/Ui/RaceNotStartedPanel.h"
#include "commons/fakeracesystem/Ui/RaceOnGoingPanel.h"
#include "commons/fakeracesystem/Ui/RaceWonPanel.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRacePanel final : public korvel::Commons::Sorbel::UiPanel<FakeRacePanelProperties> {
public:
    static constexpr const char* ElementId = "FakeRacePanel";

    FakeRaceUIUtility::Settings utilitySettings;
    RaceNotStartedPanel raceNotStartedPanel;
    RaceOnGoingPanel raceOnGoingPanel;
    RaceWonPanel raceWonPanel;
    RaceLostPanel raceLostPanel;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

    void UpdatePanel();
    void ShowNotStartedPanel();
    void ShowOnGoingPanel();
    void ShowWonPanel();
    void ShowLostPanel();
    void HideAllSubPanels();

    // The faces' buttons.
    void CloseButton();
    void StartRaceButton();
    void FinalizeRaceButton();

    [[nodiscard]] const std::shared_ptr<FakeRaceUIUtility>& Utility() const { return utility_; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    std::shared_ptr<FakeRaceUIUtility> utility_;
    engine::Subscription updated_;
    engine::Subscription remaining_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
