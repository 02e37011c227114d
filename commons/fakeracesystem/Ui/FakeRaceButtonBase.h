// The race's button: the time left as "Xm YYs" with a fill of the time left,
// "Join!" before the race and "Finished!" after it; shown only while there is
// a race to join, run or collect. A press runs its callback.
#pragma once

#include <functional>

#include "commons/fakeracesystem/Ui/IFakeRaceButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRaceButtonBase : public engine::Component, public IFakeRaceButton {
public:
    static constexpr const char* JoinText = "Join!";
    static constexpr const char* FinishedText = "Finished!";

    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Image> percentFillImage;

    void Setup(std::function<void()> onButton) override { onButton_ = std::move(onButton); }
    void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) override;
    void OnRaceStateUpdated(RaceState state) override;
    virtual void OnButtonCommand();

private:
    void UpdateRaceButton(std::int32_t remaining, std::int32_t duration);

    std::function<void()> onButton_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
