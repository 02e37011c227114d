// JSON helpers over nlohmann-json: parsing files and resources with errors
// that name the file and the place in it.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/JsonFieldError.h"

namespace engine {

class Json {
public:
    // Throws JsonFieldError "[tag] FILE: ..." when the file cannot be read or
    // is not valid JSON.
    static nlohmann::json ParseFile(const std::filesystem::path& path,
                                    std::string_view tag = "Json");
    // sourceName is used in the error message.
    static nlohmann::json ParseText(std::string_view text, std::string_view sourceName,
                                    std::string_view tag = "Json");
    // The JSON resource of that name (Resources naming); nothing when there is
    // no such resource; throws JsonFieldError when it is not valid JSON.
    static std::optional<nlohmann::json> LoadResource(std::string_view name,
                                                      std::string_view tag = "Json");
};

}  // namespace engine
