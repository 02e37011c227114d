// Play-area borders from the camera's view and percent offsets.
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/CoreGameplay/Systems/RestingView.h"

namespace korvel::Plovets::CoreGameplay::Systems {

namespace {
// Works out the play area from the live main camera or from a fixed rectangle, whichever the last
// Initialize chose. The public getters call RequireView before View, because View falls back to
// the fixed rectangle when the camera handle is empty and would otherwise hide a missing camera.
// Move then shifts a border in proportion to its distance from the origin: a border at 10 with an
// offset of 10 becomes 10 + 2 * (10 * 10 / -100) = 8, and one at 0 stays put.
float Move(float border, float offsetPercent) {
    return border + 2.0f * (border * offsetPercent / -100.0f);
}
}  // namespace

void GameplayAreaSystem::Initialize() {
    camera_ = engine::Camera::main();
    usesCamera_ = true;
    initialized_ = true;
}

void GameplayAreaSystem::Initialize(CoreGameplay::AreaBorders view) {
    // View chooses by the handle and not by usesCamera_, so a camera left here would override the
    // fixed rectangle.
    camera_.Reset();
    usesCamera_ = false;
    view_ = view;
    initialized_ = true;
}

CoreGameplay::AreaBorders GameplayAreaSystem::View() const {
    const engine::Camera* camera = camera_.Get();
    if (camera == nullptr) {
        return view_;
    }
    // A view stretched for a while lays nothing out: the play area keeps its resting place.
    if (const auto* resting = camera->GetComponent<RestingView>();
        resting != nullptr && resting->enabled() && camera->orthographic()) {
        const float halfHeight = resting->orthographicSize;
        // The orthographic size is half the height: 5 with an aspect of 0.5 gives a half width of
        // 2.5.
        const float halfWidth = halfHeight * camera->aspect();
        const engine::Vector3 centre = resting->position;
        return {centre.x - halfWidth, centre.x + halfWidth, centre.y + halfHeight,
                centre.y - halfHeight};
    }
    // The viewport's corners at the depth of the camera's own position.
    const float z = camera->transform().position().z;
    const engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, z});
    const engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, z});
    return {low.x, high.x, high.y, low.y};
}

CoreGameplay::AreaBorders GameplayAreaSystem::GetGameplayAreaBorders(
    const Data::AreaOffsetHolder& offsets) const {
    RequireView();
    const CoreGameplay::AreaBorders view = View();
    return {Move(view.leftPos, offsets.leftOffset), Move(view.rightPos, offsets.rightOffset),
            Move(view.topPos, offsets.topOffset), Move(view.bottomPos, offsets.bottomOffset)};
}

float GameplayAreaSystem::GetGameplayAreaWidth() const {
    RequireView();
    const CoreGameplay::AreaBorders view = View();
    return view.rightPos - view.leftPos;
}

void GameplayAreaSystem::RequireView() const {
    if (!initialized_) {
        throw std::logic_error(
            "[GameplayAreaSystem] The play area was asked for before the camera was set");
    }
    // A camera destroyed after Initialize is caught here too.
    if (usesCamera_ && !camera_.IsAlive()) {
        throw std::logic_error("[GameplayAreaSystem] The play area has no main camera");
    }
}

}  // namespace korvel::Plovets::CoreGameplay::Systems
