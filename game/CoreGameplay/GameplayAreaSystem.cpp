// Play-area borders from the camera's view and percent offsets.
#include "game/CoreGameplay/GameplayAreaSystem.h"

#include <stdexcept>

namespace korvel::Plovets::CoreGameplay {

namespace {
// Keeps one view rectangle and derives borders from it on request; the stored view itself is not
// changed by the offsets. Moves one border towards zero: with -5 and an offset of 10 it gives -5 +
// 2 * 0.5 = -4, which is 10 percent of a 10 unit wide view.
float Move(float border, float offsetPercent) {
    return border + 2.0f * (border * offsetPercent / -100.0f);
}
}  // namespace

void GameplayAreaSystem::Initialize(AreaBorders view) {
    view_ = view;
    initialized_ = true;
}

AreaBorders GameplayAreaSystem::GetGameplayAreaBorders(
    const Data::AreaOffsetHolder& offsets) const {
    RequireView();
    return {Move(view_.leftPos, offsets.leftOffset), Move(view_.rightPos, offsets.rightOffset),
            Move(view_.topPos, offsets.topOffset), Move(view_.bottomPos, offsets.bottomOffset)};
}

// Measures the raw view without any offsets, so borders at -5 and 5 give 10.
float GameplayAreaSystem::GetGameplayAreaWidth() const {
    RequireView();
    return view_.rightPos - view_.leftPos;
}

void GameplayAreaSystem::RequireView() const {
    if (!initialized_) {
        throw std::logic_error(
            "[GameplayAreaSystem] The play area was asked for before the camera was set");
    }
}

}  // namespace korvel::Plovets::CoreGameplay
