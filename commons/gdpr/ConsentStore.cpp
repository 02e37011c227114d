// Reading and writing the consent file.
#include "commons/gdpr/ConsentStore.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Gdpr {

using Utility::Debug::DebugWrapper;

namespace {

// Loads consent switches and whole-number preferences from a JSON file at construction, serves
// them from two maps in memory and writes both back on Save. Loading is all or nothing: entries
// gather in local maps that become the members only after the last check, so one bad value leaves
// the store empty and every switch Unknown. Refuse only logs, so its callers must return
// themselves. The setters change memory alone; nothing reaches the disk until Save.
void Refuse(const std::filesystem::path& file, const std::string& field, const std::string& why) {
    DebugWrapper::LogError("[Consent] " + file.string() + ": " + field + ": " + why +
                           "; consent will be asked again");
}

}  // namespace

ConsentStore::ConsentStore(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened, as on a first run, gives an empty store without an error in
    // the log.
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; broken text, an empty file included, comes
    // back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Refuse(file_, "(file)", "not a JSON object");
        return;
    }
    std::map<std::string, ConsentState> states;
    std::map<std::string, int> preferences;
    // A section that is absent is accepted and leaves its map empty.
    if (auto found = json.find("switches"); found != json.end()) {
        if (!found->is_object()) {
            Refuse(file_, "switches", "expected an object");
            return;
        }
        for (const auto& [id, value] : found->items()) {
            // The range is checked in 64 bits before narrowing, since 4294967297 cut to 32 bits
            // would become 1 and pass as No. Fractions, strings and booleans are refused as well.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                value.get<std::int64_t>() > 2) {
                Refuse(file_, "switches." + id, "expected 0, 1 or 2");
                return;
            }
            states[id] = static_cast<ConsentState>(value.get<int>());
        }
    }
    if (auto found = json.find("preferences"); found != json.end()) {
        if (!found->is_object()) {
            Refuse(file_, "preferences", "expected an object");
            return;
        }
        for (const auto& [key, value] : found->items()) {
            // Checked wide for the same reason: 2147483648, one above the largest int, is refused
            // instead of wrapping to a negative number.
            if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
                value.get<std::int64_t>() > INT32_MAX) {
                Refuse(file_, "preferences." + key, "expected a whole number");
                return;
            }
            preferences[key] = value.get<int>();
        }
    }
    states_ = std::move(states);
    preferences_ = std::move(preferences);
}

ConsentState ConsentStore::GetState(const std::string& id) const {
    auto found = states_.find(id);
    return found == states_.end() ? ConsentState::Unknown : found->second;
}

void ConsentStore::SetState(const std::string& id, ConsentState state) {
    states_[id] = state;
}

int ConsentStore::GetInt(const std::string& key, int fallback) const {
    auto found = preferences_.find(key);
    return found == preferences_.end() ? fallback : found->second;
}

void ConsentStore::SetInt(const std::string& key, int value) {
    preferences_[key] = value;
}

bool ConsentStore::Save() const {
    // Both sections start as empty objects, so a store with no entries still writes a file that
    // the constructor accepts.
    nlohmann::json json = {{"switches", nlohmann::json::object()},
                           {"preferences", nlohmann::json::object()}};
    for (const auto& [id, state] : states_) {
        json["switches"][id] = static_cast<int>(state);
    }
    for (const auto& [key, value] : preferences_) {
        json["preferences"][key] = value;
    }
    // With an error code these calls report failure without throwing. A folder that cannot be made
    // shows up below, when the temporary file fails to open.
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    // The temporary file sits beside the real one, so the rename stays within one folder.
    const auto temporary = std::filesystem::path(file_.string() + ".tmp");
    {
        // The inner block closes the stream before the rename. A failed open also ends in the
        // check below, as writing to an unopened stream leaves it failed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            DebugWrapper::LogError("[Consent] " + temporary.string() + ": cannot be written");
            return false;
        }
    }
    // The old file is replaced only now, so a write that failed above has left the earlier consent
    // untouched.
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        DebugWrapper::LogError("[Consent] " + file_.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace korvel::Commons::Gdpr
