// How the tutorial shows and hides narrative dialogs.
#pragma once

#include <functional>
#include <string>

namespace korvel::Commons::Ftue {

class INarrativeProvider {
public:
    using OnDone = std::function<void(const std::string&)>;

    virtual ~INarrativeProvider() = default;
    // `onDone` is called when the dialog step is finished.
    virtual void DisplayNarrativeId(const std::string& narrativeId, bool willDisplayNextButton,
                                    bool willDisplayTheOverlay, OnDone onDone) = 0;
    virtual void HideNarrative(OnDone onDone) = 0;
};

}  // namespace korvel::Commons::Ftue
