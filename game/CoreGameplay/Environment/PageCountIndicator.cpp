// The page count overlay.
#include "game/CoreGameplay/Environment/PageCountIndicator.h"

#include <fmt/format.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"

namespace korvel::Plovets::CoreGameplay::Environment {

// Waits a few frames after each stage start, then places and fills the label if the setting is on,
// or hides it if not. The one pending routine is shared state, stopped before a new one starts and
// when the component is destroyed.
void PageCountIndicator::Setup(engine::Handle<engine::TextRenderer> pageCount,
                               std::function<bool()> settingOn) {
    pageCount_ = std::move(pageCount);
    settingOn_ = std::move(settingOn);
}

void PageCountIndicator::Awake() {
    stageStarted_ = GameplayEvents::OnStageStarted.SubscribeScoped([this](LevelType, int, int) {
        // A stage that starts during the wait restarts the count, so two routines never compete
        // for the label.
        engine::Routines::Stop(pending_);
        pending_ = engine::Routines::Start(*this, ShowAfterLayout());
    });
}

void PageCountIndicator::OnDestroy() {
    stageStarted_ = {};
    engine::Routines::Stop(pending_);
}

engine::Routine PageCountIndicator::ShowAfterLayout() {
    // The staging layout settles over the phase's first frames.
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::WaitForFrame();
    Show();
}

void PageCountIndicator::Show() {
    engine::TextRenderer* label = pageCount_.Get();
    if (label == nullptr)
        return;
    // An unset callback counts as off.
    const bool on = settingOn_ && settingOn_();
    engine::Camera* camera = engine::Camera::main();
    if (on && camera != nullptr) {
        // With the camera at z = -10 this gives 10, the distance to the plane z = 0 where the
        // label is placed.
        const float depth = -camera->transform().position().z;
        const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, depth});
        const engine::Vector3 side = camera->ViewportToWorldPoint({0.5f, 0.35f, depth});
        // Mirrors the left edge to the right side: a corner at x = -5 puts the label at 4.5, a
        // little inside the edge when the camera is centred on x = 0. The height comes from the
        // second point.
        label->transform().SetPosition({-0.9f * corner.x, side.y, 0.0f});
        label->SetText(fmt::format(
            "{0}", LevelSystems::Staging::AdaptiveWidthStagingConstructor::PageCount));
    }
    // Outside the block above so that a setting turned off hides a label shown earlier.
    label->gameObject().SetActive(on);
}

}  // namespace korvel::Plovets::CoreGameplay::Environment
