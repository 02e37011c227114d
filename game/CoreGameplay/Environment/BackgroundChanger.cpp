// The level's look at its start and its end.
#include "game/CoreGameplay/Environment/BackgroundChanger.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::CoreGameplay::Environment {

// Answers the level-started and level-resulted events by showing or hiding the staging area and
// tinting two renderers. Setup only stores its targets, and the handles are resolved anew at each
// event, so one that yields nothing is skipped.
void BackgroundChanger::Setup(
    const Systems::LevelManagers::LevelVisuals::LevelVisualProvider* provider,
    engine::Handle<engine::SpriteRenderer> gridBackground,
    engine::Handle<engine::GameObject> plovetAreaRoot,
    engine::Handle<engine::SpriteRenderer> pvHolderAreaRenderer) {
    provider_ = provider;
    gridBackground_ = std::move(gridBackground);
    plovetAreaRoot_ = std::move(plovetAreaRoot);
    pvHolderAreaRenderer_ = std::move(pvHolderAreaRenderer);
}

void BackgroundChanger::OnEnable() {
    // The callbacks capture this, so the subscriptions are held as members and must not outlive
    // the component.
    started_ = GameplayEvents::OnLevelStarted.SubscribeScoped(
        [this](const LevelParameters&) { LevelStarted(); });
    resulted_ = GameplayEvents::OnLevelResulted.SubscribeScoped(
        [this](const LevelParameters&, const LevelResultParameters&) { LevelResulted(); });
}

void BackgroundChanger::OnDisable() {
    // Assigning an empty subscription releases the old one, and enabling again subscribes afresh.
    started_ = {};
    resulted_ = {};
}

void BackgroundChanger::LevelStarted() {
    // Done before the provider check, so the area appears even when there are no visuals to apply.
    if (engine::GameObject* area = plovetAreaRoot_.Get())
        area->SetActive(true);
    if (provider_ == nullptr)
        return;
    if (const engine::Color* background = provider_->GetCurrentLevelBGSprite()) {
        if (engine::SpriteRenderer* renderer = gridBackground_.Get())
            renderer->SetColor(*background);
    }
    // Independent of the background above: either colour is applied when the other is absent.
    if (const auto* difficulty = provider_->GetDifficultyVisuals()) {
        if (engine::SpriteRenderer* holder = pvHolderAreaRenderer_.Get())
            holder->SetColor(difficulty->PvHolderAreaColor());
    }
}

// Only the area is hidden; the colours stay until the next start replaces them.
void BackgroundChanger::LevelResulted() {
    if (engine::GameObject* area = plovetAreaRoot_.Get())
        area->SetActive(false);
}

}  // namespace korvel::Plovets::CoreGameplay::Environment
