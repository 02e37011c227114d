// The failure screen's presenter: opens it on a lost level's result and carries out its
// commands through the game flow, which closes the screen once it has taken the request:
// back to the bookstore, or the same level again.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Screens/LevelFailureProperty.h"

namespace korvel::Plovets::UI::Views {

class LevelFailureView {
public:
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // The game flow's commands; each calls its argument once the request is taken.
        std::function<void(std::function<void()>)> returnToMeta;
        std::function<void(std::function<void()>)> restartLevel;
        // Whether the bookstore has a task the player can afford now.
        std::function<bool()> hasAffordableTask;
    };

    // root lives for the whole run.
    LevelFailureView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    LevelFailureView(const LevelFailureView&) = delete;
    LevelFailureView& operator=(const LevelFailureView&) = delete;

    // Opens the screen only for a lost level.
    void OnLevelResulted(const CoreGameplay::LevelParameters& level, bool success);
    void OpenPanel();
    void ClosePanel();
    void OnReturnToMetaCommand();
    void OnRestartLevelCommand();

    const std::shared_ptr<Screens::LevelFailureProperty>& Property() const { return property_; }

private:
    void PlayHapticFeedback();

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<Screens::LevelFailureProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
