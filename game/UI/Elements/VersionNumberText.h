// A label that shows the game's version as "v1.2.3"; it writes the text as soon as it is
// given one, so whoever builds a screen only places the label. A screen that shows the label
// again (the settings panel on each opening) asks it to write itself once more.
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Elements {

class VersionNumberText final : public engine::Component {
public:
    [[nodiscard]] static std::string VersionString() { return "v" + engine::Application::version(); }

    // Adds the component to the label's object and writes the version into it.
    static VersionNumberText& AddTo(engine::Text& label) {
        auto& version = label.gameObject().AddComponent<VersionNumberText>();
        version.versionText = &label;
        version.Refresh();
        return version;
    }

    // Writes the version into the label again.
    void Refresh() {
        if (auto* label = versionText.Get())
            label->SetText(VersionString());
    }

    engine::Handle<engine::Text> versionText;
};

}  // namespace korvel::Plovets::UI::Elements
