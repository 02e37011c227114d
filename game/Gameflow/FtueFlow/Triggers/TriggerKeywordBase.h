// What every game trigger keyword shares: the game state its queries read
// and an id that nothing sets.
#pragma once

#include <string>

#include "commons/conditionalevents/IGameStateQueryBuilder.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerContext.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class TriggerKeywordBase : public korvel::Commons::ConditionalEvents::IGameStateQueryBuilder {
public:
    explicit TriggerKeywordBase(TriggerContext context) : context_(std::move(context)) {}
    [[nodiscard]] const std::string& Id() const override { return id_; }

protected:
    TriggerContext context_;

private:
    std::string id_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
