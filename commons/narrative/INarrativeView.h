// The narrative dialog as the narrative system shows it, implemented by the
// UI's narrative view.
#pragma once

namespace korvel::Commons::Narrative {

class INarrativeView {
public:
    virtual ~INarrativeView() = default;
};

}  // namespace korvel::Commons::Narrative
