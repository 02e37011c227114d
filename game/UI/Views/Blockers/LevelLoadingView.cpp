// The level-loading cover's presenter.
#include "game/UI/Views/Blockers/LevelLoadingView.h"

#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views::Blockers {

// Opens and closes the level-loading cover through the shared tab panel helpers, passing no
// property and using the same element id and label for both calls.
void LevelLoadingView::Open() {
    Navigation::TabPanels::Open(root_, UIElementNames::LevelLoadingScreen, "Level Loading Panel");
}

void LevelLoadingView::Close() {
    Navigation::TabPanels::Close(root_, UIElementNames::LevelLoadingScreen, "Level Loading Panel");
}

}  // namespace korvel::Plovets::UI::Views::Blockers
