// Shows the app's version text in its text element when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::Utility {

class VersionDisplayer final : public engine::Component {
public:
    void SetDisplay(engine::Text* text) { display = text; }
    void Start() override;

private:
    engine::Handle<engine::Text> display;
};

}  // namespace korvel::Commons::Utility
