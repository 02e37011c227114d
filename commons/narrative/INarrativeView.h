// The narrative dialog as the narrative system shows it, implemented by the
// UI's narrative view. `onDone` hears the dialog's id once the line is shown
// (its opening has ended) or once it is hidden.
#pragma once

#include <functional>
#include <string>

#include "commons/narrative/NarrativeDisplayData.h"

namespace korvel::Commons::Narrative {

class INarrativeView {
public:
    using OnDone = std::function<void(const std::string&)>;

    virtual ~INarrativeView() = default;
    virtual void DisplayDialog(const NarrativeDisplayData& dialog, OnDone onDone) = 0;
    virtual void HideDialog(OnDone onDone) = 0;
};

}  // namespace korvel::Commons::Narrative
