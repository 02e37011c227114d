// The consent switches and the "dialog was shown" preference, kept across
// launches in one JSON file of the data folder. A file that cannot be read
// is logged with its name and field and counts as never answered; it is
// only replaced when the player answers again.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "commons/gdpr/ConsentState.h"

namespace korvel::Commons::Gdpr {

class ConsentStore {
public:
    static constexpr const char* FileName = "consent.json";

    // Reads the file at once when it exists.
    explicit ConsentStore(std::filesystem::path file);

    [[nodiscard]] ConsentState GetState(const std::string& id) const;
    void SetState(const std::string& id, ConsentState state);
    // The integer preference; fallback when absent.
    [[nodiscard]] int GetInt(const std::string& key, int fallback) const;
    void SetInt(const std::string& key, int value);
    // Writes the file (through a temporary, so a failed write leaves the
    // old one); false with a logged error when it cannot.
    bool Save() const;

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, ConsentState> states_;
    std::map<std::string, int> preferences_;
};

}  // namespace korvel::Commons::Gdpr
