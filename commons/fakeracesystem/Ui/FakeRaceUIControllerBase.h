// Connects the race to its panel's presenter and its button: a press on the
// button opens the panel, the race's time, state and ranking news go to both,
// and the opponents' icons are drawn from 1 to 12 without repeats.
#pragma once

#include <memory>
#include <vector>

#include "commons/fakeracesystem/IFakeRaceUIController.h"
#include "commons/fakeracesystem/Ui/IFakeRaceButton.h"
#include "commons/fakeracesystem/Ui/IFakeRaceView.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRaceUIControllerBase : public IFakeRaceUIController,
                                 public std::enable_shared_from_this<FakeRaceUIControllerBase> {
public:
    // The button is a component of the scene, so it is held by handle.
    FakeRaceUIControllerBase(std::shared_ptr<IFakeRaceView> view,
                             engine::Handle<engine::Component> buttonComponent,
                             IFakeRaceButton* button);

    void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem> raceSystem) override;
    void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) override;
    void OnRaceStateUpdated(RaceState state) override;
    void OnRaceRankingsUpdated() override;
    std::vector<std::int32_t> GetUniqueIconList(std::int32_t count) override;

    void OnRaceButtonPressed();

private:
    IFakeRaceButton* Button() const;

    std::vector<std::int32_t> iconIndexList_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::weak_ptr<IFakeRaceSystem> raceSystem_;
    std::shared_ptr<IFakeRaceView> view_;
    engine::Handle<engine::Component> buttonComponent_;
    IFakeRaceButton* button_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
