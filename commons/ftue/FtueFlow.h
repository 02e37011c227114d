// One authored tutorial flow: its id, its trigger, and its script, read from
// the text resource `script` (one command line per line) when the engine
// initialises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commons/conditionalevents/GameEvent.h"
#include "commons/conditionalevents/GameEventParameter.h"
#include "commons/ftue/FtueStep.h"

namespace korvel::Commons::Ftue {

struct FtueFlow {
    std::string id;
    std::string ftueClass;
    std::string ftueDescription;
    // Resource name of the script, such as "Tutorials/FirstLevelGreeting".
    std::string script;
    korvel::Commons::ConditionalEvents::GameEventParameter triggerEvent;
    std::string completionRewardId;
    std::int32_t completionRewardAmount = 0;
    bool isResumable = false;

    // Filled from `script` at initialisation (or set directly in code).
    std::vector<FtueStep> steps;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("ftueClass", ftueClass);
        v("ftueDescription", ftueDescription);
        v("script", script);
        v("triggerEvent", triggerEvent);
        v("completionRewardId", completionRewardId);
        v("completionRewardAmount", completionRewardAmount);
        v("isResumable", isResumable);
    }

    // Stores the live trigger event and starts its listening.
    void LinkWithEvent(std::shared_ptr<korvel::Commons::ConditionalEvents::GameEvent> event) {
        compiledFlowEvent = std::move(event);
        if (compiledFlowEvent) {
            compiledFlowEvent->StartListening();
        }
    }
    void SetTriggered() {
        if (compiledFlowEvent) {
            compiledFlowEvent->Use();
        }
    }
    const std::shared_ptr<korvel::Commons::ConditionalEvents::GameEvent>& CompiledFlowEvent()
        const {
        return compiledFlowEvent;
    }

private:
    std::shared_ptr<korvel::Commons::ConditionalEvents::GameEvent> compiledFlowEvent;
};

}  // namespace korvel::Commons::Ftue
