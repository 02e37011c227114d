// Reads a settings record from JSON through the record's field list
// (template <class V> void Fields(V& v) { v("name", member); ... }), so a
// record names its fields once for the save file and for its settings file.
//
// Every field of the list must be present and of the member's kind, and the
// object may hold no other field, so that a misspelt name cannot silently
// leave a default in place. Members may be bool, whole numbers, floating
// numbers, texts, enumerations (as their numbers), records with their own
// field list, and std::vector of any of these. Every error is a
// SettingsError naming the file and the dotted path of the field.
#pragma once

#include <concepts>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace detail {
template <class T>
inline constexpr bool IsSettingsList = false;
template <class T, class A>
inline constexpr bool IsSettingsList<std::vector<T, A>> = true;
}  // namespace detail

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonSettingsReader {
public:
    JsonSettingsReader() = delete;

    // Fills record from document; source names the file in errors.
    template <class T>
    static void Read(const nlohmann::json& document, T& record, const std::string& source) {
        ReadRecord(document, record, source, "");
    }

    template <class T>
    static std::shared_ptr<T> ReadFile(const std::filesystem::path& file) {
        auto record = std::make_shared<T>();
        Read(ParseFile(file), *record, file.string());
        return record;
    }

    // The file's JSON; a missing file or bad syntax is a SettingsError.
    static nlohmann::json ParseFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        if (!in) {
            throw SettingsError("[Settings] " + file.string() + ": cannot be opened");
        }
        try {
            return nlohmann::json::parse(in);
        } catch (const nlohmann::json::parse_error& error) {
            throw SettingsError("[Settings] " + file.string() + ": not valid JSON (" +
                                error.what() + ")");
        }
    }

    [[noreturn]] static void Fail(const std::string& source, const std::string& path,
                                  const std::string& problem) {
        throw SettingsError("[Settings] " + source + ": field '" + path + "': " + problem);
    }

private:
    template <class T>
    static void ReadRecord(const nlohmann::json& json, T& record, const std::string& source,
                           const std::string& path) {
        if (!json.is_object()) {
            if (path.empty()) {
                throw SettingsError("[Settings] " + source + ": expected a JSON object");
            }
            Fail(source, path, "expected an object");
        }
        std::set<std::string> known;
        auto visit = [&](const char* name, auto& member) {
            known.insert(name);
            const std::string fieldPath = path.empty() ? name : path + "." + name;
            auto found = json.find(name);
            if (found == json.end()) {
                Fail(source, fieldPath, "missing");
            }
            ReadValue(*found, member, source, fieldPath);
        };
        record.Fields(visit);
        for (const auto& item : json.items()) {
            if (!known.contains(item.key())) {
                Fail(source, path.empty() ? item.key() : path + "." + item.key(),
                     "not a field of this record");
            }
        }
    }

    template <class T>
    static void ReadValue(const nlohmann::json& json, T& member, const std::string& source,
                          const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) {
                Fail(source, path, "expected true or false");
            }
            member = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> value{};
            ReadValue(json, value, source, path);
            member = static_cast<T>(value);
        } else if constexpr (std::is_integral_v<T>) {
            if (!json.is_number_integer()) {
                Fail(source, path, "expected a whole number");
            }
            if constexpr (std::is_signed_v<T>) {
                // Positive numbers are read as unsigned ones.
                const bool inRange =
                    json.is_number_unsigned()
                        ? json.get<unsigned long long>() <=
                              static_cast<unsigned long long>(std::numeric_limits<T>::max())
                        : json.get<long long>() >= std::numeric_limits<T>::min() &&
                              json.get<long long>() <= std::numeric_limits<T>::max();
                if (!inRange) {
                    Fail(source, path, "number out of range");
                }
                member = static_cast<T>(json.get<long long>());
            } else {
                if (!json.is_number_unsigned() ||
                    json.get<unsigned long long>() > std::numeric_limits<T>::max()) {
                    Fail(source, path, "expected a whole number of 0 or more in range");
                }
                member = static_cast<T>(json.get<unsigned long long>());
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) {
                Fail(source, path, "expected a number");
            }
            member = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) {
                Fail(source, path, "expected a text");
            }
            member = json.get<std::string>();
        } else if constexpr (detail::IsSettingsList<T>) {
            if (!json.is_array()) {
                Fail(source, path, "expected a list");
            }
            member.clear();
            member.resize(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                ReadValue(json[i], member[i], source, path + "[" + std::to_string(i) + "]");
            }
        } else {
            ReadRecord(json, member, source, path);
        }
    }
};

}  // namespace engine
