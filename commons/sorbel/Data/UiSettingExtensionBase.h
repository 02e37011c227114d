// Further element templates added to the UI settings by another library
// (the meta plugin's UI is one).
#pragma once

#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Commons::Sorbel {

struct UiSettingExtensionBase {
    std::vector<UiElementTemplate> Elements;

    template <class V>
    void Fields(V& v) {
        v("Elements", Elements);
    }
};

}  // namespace korvel::Commons::Sorbel
