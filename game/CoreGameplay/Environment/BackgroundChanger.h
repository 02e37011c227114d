// Shows a level's look while it runs: the band's background behind the board and the
// difficulty's colour on the holder area, with the staging area shown from the level's start
// until its result.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualProvider.h"

namespace korvel::Plovets::CoreGameplay::Environment {

class BackgroundChanger final : public engine::Component {
public:
    // The provider lives with the level manager for the whole run. Any of the three scene
    // parts may be missing; what is missing is left alone.
    void Setup(const Systems::LevelManagers::LevelVisuals::LevelVisualProvider* provider,
               engine::Handle<engine::SpriteRenderer> gridBackground,
               engine::Handle<engine::GameObject> plovetAreaRoot,
               engine::Handle<engine::SpriteRenderer> pvHolderAreaRenderer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelStarted();
    void LevelResulted();

    const Systems::LevelManagers::LevelVisuals::LevelVisualProvider* provider_ = nullptr;
    engine::Handle<engine::SpriteRenderer> gridBackground_;
    engine::Handle<engine::GameObject> plovetAreaRoot_;
    engine::Handle<engine::SpriteRenderer> pvHolderAreaRenderer_;
    engine::Subscription started_;
    engine::Subscription resulted_;
};

}  // namespace korvel::Plovets::CoreGameplay::Environment
