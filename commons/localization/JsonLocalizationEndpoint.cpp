// Loading the language table and looking texts up.
#include "commons/localization/JsonLocalizationEndpoint.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::Localization {

// Turns one language resource into an in-memory map from id to text. Initialize builds the
// resource name from the folder and the default language and hands the text it finds to Load. Load
// parses and checks that text, then replaces the table that GetTranslationText reads.
void JsonLocalizationEndpoint::Initialize() {
    // Set before the lookup, so it stays true even when the resource is missing or Load throws.
    initialized_ = true;
    const std::string name = languageResourceLocation + "/" + defaultLanguage;
    auto resource = engine::Resources::LoadTextAsset(name);
    if (!resource) {
        engine::Debug::LogWarning("Default language file not found");
        languageBuffer_.clear();
        return;
    }
    Load(resource->text(), name);
}

void JsonLocalizationEndpoint::Load(const std::string& json, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw engine::JsonFieldError("[Localization] " + source + ": not JSON: " + error.what());
    }
    engine::JsonFieldReader reader(source, "Localization");
    LanguageWrapper language;
    reader.Read(document, language);
    // A hand-written table: an entry without its id or its text is a slip, not an empty text.
    if (const auto entries = document.find("entries");
        entries != document.end() && entries->is_array()) {
        // The raw JSON is searched because an Entry cannot show the difference between an absent
        // field and an empty string.
        for (std::size_t i = 0; i < entries->size(); ++i) {
            for (const char* field : {"id", "text"}) {
                if (!(*entries)[i].contains(field))
                    reader.Fail("entries[" + std::to_string(i) + "]." + field, "is missing");
            }
        }
    }
    std::map<std::string, std::string> table;
    for (std::size_t i = 0; i < language.entries.size(); ++i) {
        const Entry& entry = language.entries[i];
        // emplace refuses an id already present, so with the same id at positions 0 and 2 the
        // error names entries[2].id.
        if (!table.emplace(entry.id, entry.text).second) {
            reader.Fail("entries[" + std::to_string(i) + "].id",
                        "'" + entry.id + "' is listed more than once");
        }
    }
    // Both members are replaced only after every check has passed, so a resource that is refused
    // leaves the previous table in use.
    currentLanguage_ = std::move(language);
    languageBuffer_ = std::move(table);
}

const std::string& JsonLocalizationEndpoint::GetTranslationText(const std::string& id) const {
    auto it = languageBuffer_.find(id);
    if (it == languageBuffer_.end()) {
        throw std::out_of_range("[Localization] no text for id '" + id + "'");
    }
    // The reference points into the table and must not be kept across another load.
    return it->second;
}

}  // namespace korvel::Commons::Localization
