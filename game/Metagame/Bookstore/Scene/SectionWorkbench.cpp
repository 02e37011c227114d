// The workbench's visibility from the current section's completed tasks.
#include "game/Metagame/Bookstore/Scene/SectionWorkbench.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace korvel::Plovets::Metagame {

void SectionWorkbench::Update() {
    if (engine::Time::frameCount() % FramesBetweenChecks == 0) {
        UpdateWorkbenchVisibility();
    }
}

void SectionWorkbench::UpdateWorkbenchVisibility() {
    const auto system = tasks.lock();
    const int completed = system ? system->GetTasksData().completed : 0;
    shown = completed < itemCountToHideWorkbench;
    // The parts go, the behaviour stays to bring them back in the next section.
    for (auto* part : transform().children()) {
        part->gameObject().SetActive(shown);
    }
}

}  // namespace korvel::Plovets::Metagame
