// Edits one JSON settings file of a test's settings folder in place.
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

}  // namespace game_test
