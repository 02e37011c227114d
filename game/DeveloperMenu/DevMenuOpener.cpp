// The developer-menu button's opener.
#include "game/DeveloperMenu/DevMenuOpener.h"

#include "engine/core/GameObject.h"

namespace korvel::Plovets::DeveloperMenu {

// On a test device the event is raised first and the object deactivated last; elsewhere it returns
// early and changes nothing.
void DevMenuOpener::TryToEnableDevMenuButton(const Infrastructure::IDeveloperSystem& developer) {
    if (!developer.IsTestDevice()) {
        return;
    }
    OnActivateDeveloperMenuButton.Raise();
    gameObject().SetActive(false);
}

}  // namespace korvel::Plovets::DeveloperMenu
