// On the workbench prop: its parts show while the current section has fewer
// completed tasks than the bookstore's threshold. Looked at when it starts and
// then every 60th frame, which is soon enough for a prop.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/Metagame/Tasks/TaskSystem.h"

namespace korvel::Plovets::Metagame {

class SectionWorkbench final : public engine::Component {
public:
    static constexpr int FramesBetweenChecks = 60;

    SectionWorkbench(int itemCountToHideWorkbench, std::weak_ptr<TaskSystem> tasks)
        : itemCountToHideWorkbench(itemCountToHideWorkbench), tasks(std::move(tasks)) {}

    void UpdateWorkbenchVisibility();
    [[nodiscard]] bool IsShown() const { return shown; }

protected:
    void Start() override { UpdateWorkbenchVisibility(); }
    void Update() override;

private:
    int itemCountToHideWorkbench;
    std::weak_ptr<TaskSystem> tasks;
    bool shown = true;
};

}  // namespace korvel::Plovets::Metagame
