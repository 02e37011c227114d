// Reading the boosters on sale, each as its own kind.
#include "game/CoreGameplay/Systems/Boosters/BoosterSystemParameters.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialization/Json.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "game/CoreGameplay/Systems/Boosters/BlockPlacerBooster.h"
#include "game/CoreGameplay/Systems/Boosters/ExtraTimeBooster.h"
#include "game/CoreGameplay/Systems/Boosters/FreezeTimeBooster.h"
#include "game/CoreGameplay/Systems/Boosters/LetterIndicatorBooster.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

namespace {

// Turns the boosters settings into the list of boosters on sale, giving up at the first problem
// instead of keeping the good entries. ReadFile parses the file and passes the tree to FromJson,
// which checks the outer shape and chooses a concrete booster class from an entry's type number.
// ReadKind then fills that class and checks its values. Problems found here are thrown as
// JsonFieldError with the source and the path of the field, such as boosters[2].cost, so a caller
// gets a complete record or an exception.
[[noreturn]] void Fail(const std::string& source, const std::string& field,
                       const std::string& problem) {
    throw engine::JsonFieldError("[Settings] " + source + ": field '" + field + "' " + problem);
}

// T is the concrete class because its Fields template is not virtual: reading through BoosterData
// would miss members such as extraTime. The filled object is returned as its base pointer.
template <class T>
std::shared_ptr<BoosterData> ReadKind(const nlohmann::json& json, const std::string& source,
                                      const std::string& field) {
    auto booster = std::make_shared<T>();
    engine::JsonFieldReader(source + " " + field).Read(json, *booster);
    // Hand-written: a booster without its name or its seconds is a slip, not a default of
    // nothing.
    std::vector<const char*> required = {"boosterName"};
    if constexpr (std::is_same_v<T, ExtraTimeBooster>)
        required.push_back("extraTime");
    if constexpr (std::is_same_v<T, FreezeTimeBooster>)
        required.push_back("duration");
    // Presence is tested on the JSON and not on the object, where a field left at its default 0
    // looks the same as a written 0.
    for (const char* name : required) {
        if (!json.contains(name))
            Fail(source, field + "." + name, "is missing");
    }
    if (booster->cost < 0) {
        Fail(source, field + ".cost", "must be 0 or more");
    }
    // Both currencies need an id, since a sale may be paid with either. When both are empty the
    // message names the token.
    if (booster->requiredCurrency.currencyId.empty() || booster->token.currencyId.empty()) {
        Fail(source, field + (booster->token.currencyId.empty() ? ".token" : ".requiredCurrency"),
             "needs a currencyId");
    }
    return booster;
}

}  // namespace

std::shared_ptr<BoosterSystemParameters> BoosterSystemParameters::FromJson(
    const nlohmann::json& json, const std::string& source) {
    if (!json.is_object()) {
        throw engine::JsonFieldError("[Settings] " + source + ": must be a JSON object");
    }
    // Stray keys are checked before the list is looked for, so a document holding only "booster"
    // is told about that key and not about a missing list.
    for (const auto& item : json.items()) {
        if (item.key() != "boosters") {
            Fail(source, item.key(), "is not a field of BoosterSystemParameters");
        }
    }
    const auto list = json.find("boosters");
    if (list == json.end() || !list->is_array()) {
        Fail(source, "boosters", "must be a list");
    }
    auto parameters = std::make_shared<BoosterSystemParameters>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        const std::string field = "boosters[" + std::to_string(i) + "]";
        // The order of the tests matters: indexing a const JSON object is valid only for a key
        // that exists, so contains has to come first.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_number_integer()) {
            Fail(source, field + ".type", "must name the booster kind as 1 to 4");
        }
        // The enum has a fixed 32-bit base, so casting an unlisted number such as 7 is well
        // defined and lands in the default branch.
        switch (static_cast<BoosterType>(entry["type"].get<int>())) {
            case BoosterType::BlockPlacer:
                parameters->boosters.push_back(ReadKind<BlockPlacerBooster>(entry, source, field));
                break;
            case BoosterType::LetterIndicator:
                parameters->boosters.push_back(
                    ReadKind<LetterIndicatorBooster>(entry, source, field));
                break;
            case BoosterType::ExtraTime:
                parameters->boosters.push_back(ReadKind<ExtraTimeBooster>(entry, source, field));
                break;
            case BoosterType::FreezeTime:
                parameters->boosters.push_back(ReadKind<FreezeTimeBooster>(entry, source, field));
                break;
            default:
                Fail(source, field + ".type", "must name the booster kind as 1 to 4");
        }
    }
    return parameters;
}

std::shared_ptr<BoosterSystemParameters> BoosterSystemParameters::ReadFile(
    const std::filesystem::path& file) {
    return FromJson(engine::Json::ParseFile(file, "Settings"), file.string());
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
