// The screen after a lost level: its number, a mark when a bookstore task is affordable, and
// the buttons back to the bookstore and to play the level again.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Screens/LevelFailureProperty.h"

namespace korvel::Plovets::UI::Screens {

class LevelFailureScreen final : public korvel::Commons::Sorbel::UiPanel<LevelFailureProperty> {
public:
    engine::Handle<engine::GameObject> taskNotification;
    engine::Handle<engine::Text> levelText;

    void ReturnHomeCommand();
    void RestartLevelCommand();

protected:
    void OnOpened() override;
};

}  // namespace korvel::Plovets::UI::Screens
