// Reads the bookstore's layout file. Besides the field kinds, every id must
// be listed once (items, sections, slot guids across the file), every slot
// must name a listed item and offer only that item's options, every option
// must give one colour per part (and, when it changes the shape, one size
// per part), and sizes must be positive. A bad file is an
// engine::SettingsError naming the file and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Metagame/Blueprint/BookstoreLayout.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreLayoutLoader {
public:
    BookstoreLayoutLoader() = delete;

    static std::shared_ptr<const BookstoreLayout> ReadFile(const std::filesystem::path& file);
    // `source` names the data in errors.
    static std::shared_ptr<const BookstoreLayout> Read(const nlohmann::json& document,
                                                       const std::string& source);
};

}  // namespace korvel::Plovets::Metagame::Blueprint
