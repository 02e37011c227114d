// The game's tutorial trigger keywords, as the keyword set the tutorial
// engine's settings name.
#pragma once

#include "commons/conditionalevents/KeywordSet.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerContext.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class GameTriggerKeywords {
public:
    GameTriggerKeywords() = delete;
    static constexpr const char* AssemblyName = "Plovets";
    static constexpr const char* NamespaceName = "korvel.Plovets.Gameflow.FtueFlow.Triggers";

    [[nodiscard]] static korvel::Commons::ConditionalEvents::KeywordSet Set(
        const TriggerContext& context);
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
