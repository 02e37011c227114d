// Reads the bookstore's roaming characters. Besides the field kinds, every
// name must be listed once, every character must stand in a section of the
// layout, walk at a positive speed, turn at a positive rate, have at least
// one part (each of positive size) and at least one path; every path needs
// 3k+1 control points (k at least 1) and stops at distances of at least 0
// in path order, with waits of at least 0. A bad file is an
// engine::SettingsError naming the file and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/Metagame/Roaming/RoamingCharacters.h"

namespace korvel::Plovets::Metagame::Roaming {

class RoamingCharactersLoader {
public:
    RoamingCharactersLoader() = delete;

    static std::shared_ptr<const RoamingCharacters> ReadFile(const std::filesystem::path& file,
                                                             const Blueprint::BookstoreLayout& layout);
    // `source` names the data in errors.
    static std::shared_ptr<const RoamingCharacters> Read(const nlohmann::json& document,
                                                         const std::string& source,
                                                         const Blueprint::BookstoreLayout& layout);
};

}  // namespace korvel::Plovets::Metagame::Roaming
