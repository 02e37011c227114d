// The element list over the settings and its extensions.
#include "commons/sorbel/Data/UiSettings.h"

namespace korvel::Commons::Sorbel {

std::vector<UiElementTemplate> UiSettings::GetElements() const {
    std::vector<UiElementTemplate> all = Elements;
    for (const auto& extension : extensions) {
        if (extension) {
            all.insert(all.end(), extension->Elements.begin(), extension->Elements.end());
        }
    }
    return all;
}

}  // namespace korvel::Commons::Sorbel
