// Reading the handler list, each handler by its kind.
#include "commons/fx/FxSystemSettings.h"

#include <string>

#include "commons/fx/SoundControlHandler.h"
#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Commons::Fx {

// Turns a JSON settings document into a record of sound handlers, kept in file order. ReadFile
// checks the document's outer shape, then takes each entry's kind out of it and gives the
// remaining fields to the handler table, which builds the object. Faults are thrown, so a caller
// gets a whole record or none, and the checks rely on Fail not returning. The table made here is a
// plain value, so a caller can register further kinds on it before reading.
SoundHandlerFactory SoundHandlerFactory::WithCommonHandlers() {
    SoundHandlerFactory factory;
    factory.Register<SoundControlHandler>("SoundControlHandler");
    return factory;
}

std::shared_ptr<FxSystemSettings> FxSystemSettings::ReadFile(const std::filesystem::path& file,
                                                             const SoundHandlerFactory& handlers) {
    using engine::JsonSettingsReader;
    const std::string source = file.string();
    const nlohmann::json document = JsonSettingsReader::ParseFile(file);
    if (!document.is_object()) {
        JsonSettingsReader::Fail(source, "", "must be an object");
    }
    // Unknown keys are refused before the list is looked for, so a file holding only
    // "soundHandler" is reported for that misspelt key and not for a missing list.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "soundHandlers") {
            throw engine::SettingsError("[Settings] " + source + ": unknown field '" + it.key() +
                                        "'");
        }
    }
    auto list = document.find("soundHandlers");
    if (list == document.end()) {
        JsonSettingsReader::Fail(source, "soundHandlers", "is missing");
    }
    if (!list->is_array()) {
        JsonSettingsReader::Fail(source, "soundHandlers", "must be a list");
    }
    auto settings = std::make_shared<FxSystemSettings>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = "soundHandlers[" + std::to_string(i) + "]";
        // A copy, because the kind is erased from it below while the document stays const.
        nlohmann::json fields = (*list)[i];
        if (!fields.is_object()) {
            JsonSettingsReader::Fail(source, path, "must be an object");
        }
        auto type = fields.find("type");
        if (type == fields.end() || !type->is_string()) {
            JsonSettingsReader::Fail(source, path + ".type", "must name a sound handler kind");
        }
        // The kind is copied out before the erase, which invalidates the iterator. The table then
        // gets only the handler's own fields.
        const std::string kind = type->get<std::string>();
        fields.erase("type");
        std::shared_ptr<SoundHandlerBase> handler;
        try {
            handler = handlers.Read(kind, fields, source);
        } catch (const engine::SettingsError& error) {
            // Point the field path at this handler of the list.
            std::string message = error.what();
            // The path goes in just after the opening quote: for the third entry, "field 'name'"
            // becomes "field 'soundHandlers[2].name'". A message without such a marker is passed
            // on unchanged.
            for (const char* marker : {"field '", "unknown field '"}) {
                const auto at = message.find(marker);
                if (at != std::string::npos) {
                    message.insert(at + std::string(marker).size(), path + ".");
                    break;
                }
            }
            throw engine::SettingsError(message);
        }
        // The table answers null for an unknown kind instead of throwing; it is reported here,
        // where the entry's position is known.
        if (!handler) {
            JsonSettingsReader::Fail(source, path + ".type",
                                     "names the unknown sound handler kind '" + kind + "'");
        }
        settings->soundHandlers.push_back(std::move(handler));
    }
    return settings;
}

// The first match in list order wins when two handlers share a name. Null entries are skipped, as
// the list is public and may hold them.
std::shared_ptr<SoundHandlerBase> FxSystemSettings::Find(const std::string& name) const {
    for (const auto& handler : soundHandlers) {
        if (handler && handler->name == name) {
            return handler;
        }
    }
    return nullptr;
}

}  // namespace korvel::Commons::Fx
