// What drives the framework: how to build the hierarchy, the game's element
// templates, and extensions that add templates (a null slot is skipped).
#pragma once

#include <optional>
#include <vector>

#include "commons/sorbel/Data/SetupParameters.h"
#include "commons/sorbel/Data/UiElementTemplate.h"
#include "commons/sorbel/Data/UiSettingExtensionBase.h"

namespace korvel::Commons::Sorbel {

struct UiSettings {
    static constexpr const char* TypeName = "korvel.commons.Sorbel.Data.UiSettings";

    ::korvel::Commons::Sorbel::SetupParameters SetupParameters;
    std::vector<UiElementTemplate> Elements;
    std::vector<std::optional<UiSettingExtensionBase>> extensions;

    // Elements, then each present extension's elements in order.
    std::vector<UiElementTemplate> GetElements() const;

    template <class V>
    void Fields(V& v) {
        v("SetupParameters", SetupParameters);
        v("Elements", Elements);
        v("extensions", extensions);
    }
};

}  // namespace korvel::Commons::Sorbel
