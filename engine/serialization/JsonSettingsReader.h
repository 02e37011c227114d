// Reads a settings file through the record's field list with
// JsonFieldReader, refusing missing fields: every field of the list must be
// present and of the member's kind, and the object may hold no other field,
// so that a misspelt name cannot silently leave a default in place. Every
// error is a SettingsError naming the file and the dotted path of the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serialization/Json.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/serialization/MissingFieldPolicy.h"

namespace engine {

using SettingsError = JsonFieldError;

class JsonSettingsReader {
public:
    JsonSettingsReader() = delete;

    // Fills record from document; source names the file in errors.
    template <FieldRecord T>
    static void Read(const nlohmann::json& document, T& record, const std::string& source) {
        Reader(source).Read(document, record);
    }

    template <FieldRecord T>
    static std::shared_ptr<T> ReadFile(const std::filesystem::path& file) {
        auto record = std::make_shared<T>();
        Read(ParseFile(file), *record, file.string());
        return record;
    }

    // The file's JSON; a missing file or bad syntax is a SettingsError.
    static nlohmann::json ParseFile(const std::filesystem::path& file) {
        return Json::ParseFile(file, "Settings");
    }

    // For checks made after reading: "[Settings] FILE: field 'path' problem".
    [[noreturn]] static void Fail(const std::string& source, const std::string& path,
                                  const std::string& problem) {
        Reader(source).Fail(path, problem);
    }

private:
    static JsonFieldReader Reader(const std::string& source) {
        return JsonFieldReader(source, "Settings", MissingFieldPolicy::Reject);
    }
};

}  // namespace engine
