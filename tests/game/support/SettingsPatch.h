// Edits one JSON settings file of a test's settings folder in place, or the desktop ad
// network's settings in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace game_test {

inline void PatchSettings(const std::filesystem::path& file,
                          const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json json;
    std::ifstream(file) >> json;
    edit(json);
    std::ofstream(file) << json.dump(2);
}

// The desktop ad network's settings: "desktopMediation" of the ad support system.
inline void PatchDesktopAds(const std::filesystem::path& settingsFolder,
                            const std::function<void(nlohmann::json&)>& edit) {
    PatchSettings(settingsFolder / "SupportSystemParameters.json", [&edit](nlohmann::json& json) {
        for (auto& system : json["Record"]) {
            if (system["TypeName"] == "AdSupportSystem")
                edit(system["Parameters"]["desktopMediation"]);
        }
    });
}

}  // namespace game_test
