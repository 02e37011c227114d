// The builder of the consent dialog's template, "ConsentDialog": a card with
// a title, a line on what the choices do, one row per consent section (its
// title and switch), the privacy-policy links and the continue button.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

struct ConsentTemplates {
    static constexpr const char* ConsentDialog = "ConsentDialog";

    // Empty for any other name.
    static korvel::Commons::Sorbel::UiElementBuilder Element(
        const std::shared_ptr<const UiTemplates>& templates, const std::string& name);
};

}  // namespace korvel::Plovets::UI::Templates
