// File and resource parsing with named errors.
#include "engine/serialization/Json.h"

#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"

namespace engine {

nlohmann::json Json::ParseText(std::string_view text, std::string_view sourceName,
                               std::string_view tag) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number beyond any double is refused as out of
        // range, and must name the file as a syntax error does.
        throw JsonFieldError("[" + std::string(tag) + "] " + std::string(sourceName) +
                             ": not valid JSON: " + error.what());
    }
}

nlohmann::json Json::ParseFile(const std::filesystem::path& path, std::string_view tag) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw JsonFieldError("[" + std::string(tag) + "] " + path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), path.string(), tag);
}

std::optional<nlohmann::json> Json::LoadResource(std::string_view name, std::string_view tag) {
    auto path = Resources::Resolve(name);
    if (!path) {
        return std::nullopt;
    }
    return ParseFile(*path, tag);
}

}  // namespace engine
