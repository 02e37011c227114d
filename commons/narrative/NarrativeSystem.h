// Stand-in for the narrative dialogs: created from its settings and
// initialised at start-up; no dialog is shown yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/narrative/INarrativeView.h"
#include "commons/narrative/NarrativeSystemParameters.h"

namespace korvel::Commons::Narrative {

class NarrativeSystem final {
public:
    static std::shared_ptr<NarrativeSystem> Create(
        const std::shared_ptr<ISystemParameters>& record) {
        auto system = std::make_shared<NarrativeSystem>();
        system->parameters_ = std::dynamic_pointer_cast<NarrativeSystemParameters>(record);
        return system;
    }
    NarrativeSystem() = default;
    NarrativeSystem(const NarrativeSystem&) = delete;
    NarrativeSystem& operator=(const NarrativeSystem&) = delete;

    void Initialize() {}
    void SetView(std::shared_ptr<INarrativeView> view) { view_ = std::move(view); }

private:
    std::shared_ptr<NarrativeSystemParameters> parameters_;
    std::shared_ptr<INarrativeView> view_;
};

}  // namespace korvel::Commons::Narrative
