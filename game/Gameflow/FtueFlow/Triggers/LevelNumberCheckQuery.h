#pragma once

#include <stdexcept>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/CurrentValueCheckQuery.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// The 1-based standard level number against the threshold.
class LevelNumberCheckQuery final : public CurrentValueCheckQuery {
public:
    using CurrentValueCheckQuery::CurrentValueCheckQuery;
    [[nodiscard]] std::string Name() const override { return "LevelNumber"; }
    // Checks that the text is this query's; it restores nothing.
    void DeserializeData(const std::string& data) override {
        if (data.substr(0, data.find(',')) != "LevelNumber") {
            throw std::invalid_argument("[Triggers] Data misalignment: '" + data +
                                        "' is no LevelNumber text");
        }
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
