// A developer overlay: the staging area's page count, shown beside the pieces a few frames
// after each phase starts while the developer setting asks for it, hidden otherwise.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/TextRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace korvel::Plovets::CoreGameplay::Environment {

class PageCountIndicator final : public engine::Component {
public:
    // settingOn reads the developer setting; the label is on an object of its own.
    void Setup(engine::Handle<engine::TextRenderer> pageCount, std::function<bool()> settingOn);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAfterLayout();
    void Show();

    engine::Handle<engine::TextRenderer> pageCount_;
    std::function<bool()> settingOn_;
    engine::Subscription stageStarted_;
    engine::RoutineHandle pending_;
};

}  // namespace korvel::Plovets::CoreGameplay::Environment
