// Settings record of the boosters: every booster on sale. Only boosters listed here are
// sold.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BoosterSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.Boosters.BoosterSystemParameters";

    std::vector<std::shared_ptr<BoosterData>> boosters;

    // Each entry of "boosters" is read as the kind its "type" names (1 block placer,
    // 2 letter indicator, 3 extra time, 4 freeze time). Faults throw engine::JsonFieldError
    // naming the file and the field.
    static std::shared_ptr<BoosterSystemParameters> FromJson(const nlohmann::json& json,
                                                             const std::string& source);
    static std::shared_ptr<BoosterSystemParameters> ReadFile(const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
