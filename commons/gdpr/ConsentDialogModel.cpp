// Switch changes of the consent dialog.
#include "commons/gdpr/ConsentDialogModel.h"

namespace korvel::Commons::Gdpr {

// Finds a switch by id, the first match winning, to set or read it; an unknown id changes nothing
// and reads as off, so CanClose is false when the essential id is not in the list.
bool ConsentDialogModel::Toggle(const std::string& id, bool isOn) {
    for (auto& section : sections_) {
        if (section.id == id) {
            section.isOn = isOn;
            return true;
        }
    }
    return false;
}

bool ConsentDialogModel::IsOn(const std::string& id) const {
    for (const auto& section : sections_) {
        if (section.id == id) {
            return section.isOn;
        }
    }
    return false;
}

}  // namespace korvel::Commons::Gdpr
