#pragma once

#include <string>

#include "game/Gameflow/FtueFlow/Triggers/CurrentValueCheckQuery.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// The running level's stage number against the threshold.
class LevelStageCheckQuery final : public CurrentValueCheckQuery {
public:
    using CurrentValueCheckQuery::CurrentValueCheckQuery;
    [[nodiscard]] std::string Name() const override { return "LevelStageNumber"; }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
