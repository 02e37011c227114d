// The banner naming a hard or very hard level ("HARD LEVEL"), shown for a moment of game time
// when such a level starts; a new level start cuts a banner still showing short.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/LevelDifficulty.h"

namespace korvel::Plovets::UI::Elements {

class LevelDifficultyIndicator final : public engine::Component {
public:
    engine::Handle<engine::GameObject> root;
    // Seconds of game time.
    float showDuration = 1.0f;
    engine::Handle<engine::Text> difficultyText;
    engine::Handle<engine::Image> backgroundImage;
    // Flat colours stand for the banner's two backgrounds.
    engine::Color hardLevelBackground = engine::Color::red();
    engine::Color veryHardLevelBackground = engine::Color::red();

    void Initialize();
    void LevelStarted(Data::LevelDifficulty difficulty);
    bool IsShowing() const;

private:
    void Hide();

    engine::RoutineHandle banner_;
};

}  // namespace korvel::Plovets::UI::Elements
