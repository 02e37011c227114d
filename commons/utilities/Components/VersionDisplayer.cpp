// The version text.
#include "commons/utilities/Components/VersionDisplayer.h"

#include "engine/core/Application.h"

namespace korvel::Commons::Utility {

// Start copies the application's version string into the text element, or does nothing when there
// is none.
void VersionDisplayer::Start() {
    if (engine::Text* text = display.Get())
        text->SetText(engine::Application::version());
}

}  // namespace korvel::Commons::Utility
