// The failure screen's texts and buttons.
#include "game/UI/Screens/LevelFailureScreen.h"

#include <fmt/format.h>

namespace korvel::Plovets::UI::Screens {

// Each opening copies the task mark and the level number from the property, printing the number
// unchanged (12 gives "LEVEL 12"). The two button methods forward to the property's commands and
// do nothing when one is unset.
void LevelFailureScreen::OnOpened() {
    if (property) {
        if (auto* mark = taskNotification.Get())
            mark->SetActive(property->HasAvailableTask);
        if (auto* text = levelText.Get())
            text->SetText(fmt::format("LEVEL {0}", property->LevelIndex));
    }
    UiPanel::OnOpened();
}

void LevelFailureScreen::ReturnHomeCommand() {
    if (property && property->OnReturnHomeCommand)
        property->OnReturnHomeCommand();
}

void LevelFailureScreen::RestartLevelCommand() {
    if (property && property->OnRestartLevelCommand)
        property->OnRestartLevelCommand();
}

}  // namespace korvel::Plovets::UI::Screens
