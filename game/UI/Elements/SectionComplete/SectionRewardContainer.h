// One reward slot of the section-complete panel: the reward's icon and its amount.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Elements::SectionComplete {

class SectionRewardContainer final : public engine::Component {
public:
    // The icon glyph.
    engine::Handle<engine::Text> image;
    engine::Handle<engine::Text> amountText;

    void Setup(const std::string& icon, const std::string& text) {
        if (auto* i = image.Get())
            i->SetText(icon);
        if (auto* t = amountText.Get())
            t->SetText(text);
    }
    void Toggle(bool active) { gameObject().SetActive(active); }
};

}  // namespace korvel::Plovets::UI::Elements::SectionComplete
