// Opens and closes the race panel through the UI framework with a property
// refreshed from the race, and runs the panel's start, close and collect
// commands against the race.
#pragma once

#include <memory>

#include "commons/fakeracesystem/Ui/FakeRacePanelProperties.h"
#include "commons/fakeracesystem/Ui/IFakeRaceView.h"
#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRaceViewBase : public IFakeRaceView, public std::enable_shared_from_this<FakeRaceViewBase> {
public:
    static constexpr const char* PanelName = "FakeRacePanel";

    // root lives for the whole run.
    explicit FakeRaceViewBase(korvel::Commons::Sorbel::Sorbel& root);

    void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) override;
    void OnRaceStateUpdated(RaceState state) override;
    void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem> raceSystem) override {
        raceSystem_ = std::move(raceSystem);
    }
    void Open() override;
    void OnRaceRankingsUpdated() override;

    virtual void OnStartRaceCommand();
    virtual void OnCloseCommand();
    virtual void OnFinalizeRaceCommand();

    [[nodiscard]] const std::shared_ptr<FakeRacePanelProperties>& Property() {
        SetupProperty();
        return property_;
    }

protected:
    void Close();

    korvel::Commons::Sorbel::Sorbel& root_;

private:
    void SetupProperty();
    void UpdateProperty();

    std::shared_ptr<FakeRacePanelProperties> property_;
    std::weak_ptr<IFakeRaceSystem> raceSystem_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
