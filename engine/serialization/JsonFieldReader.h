// Loads a record from a JSON object through its Fields list (see Fields.h).
// Supported field types: bool, integers (range-checked), float, double,
// std::string, enums (a number, or a name when EnumNames lists them),
// nested records, and std::vector, std::optional (null: empty) and std::map
// (a JSON object; keys are texts, or whole numbers for integer keys) of those.
// Fields missing from the JSON keep their defaults, or are refused under
// MissingFieldPolicy::Reject (settings files, where a misspelt name must not
// silently leave a default in place) and when their list marks them
// engine::Required; an unknown field, a value of the wrong
// type or a malformed file throws JsonFieldError naming the file and the
// field path ("grid.cells[2].x").
//
//   auto params =
//   JsonFieldReader::LoadFile<LivesParameters>("assets/Settings/LivesParameters.json");
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serialization/Fields.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/MissingFieldPolicy.h"

namespace engine {

// Fills a C++ record from a JSON object by walking the record's field list and the object
// together. Read, LoadFile and FromJson all end in ReadRecord, which hands each listed field to
// ReadValue; that picks a branch by the field's type at compile time and recurses through
// ReadRecord for nested records. The dotted path grows with each level, so an error at any depth
// can name its place. Source, tag and missing-field policy are set at construction and the methods
// are const, so one reader can serve several records.
class JsonFieldReader {
public:
    // tag is the reader's component tag for messages ("Settings" by default);
    // source names the file.
    JsonFieldReader(std::string source, std::string tag = "Settings",
                    MissingFieldPolicy missing = MissingFieldPolicy::KeepDefault)
        : source_(std::move(source)), tag_(std::move(tag)), missing_(missing) {}

    // Works in place: a field the JSON lacks keeps whatever the record already held, which is the
    // type's default only for a fresh record. Fields are assigned as they are visited, so after a
    // throw the earlier ones are already changed.
    template <FieldRecord T>
    void Read(const nlohmann::json& json, T& record) const {
        ReadRecord(json, record, "");
    }

    template <FieldRecord T>
    static T LoadFile(const std::filesystem::path& path, std::string tag = "Settings",
                      MissingFieldPolicy missing = MissingFieldPolicy::KeepDefault) {
        // Parsing comes first because it still needs tag, which is moved away two lines below.
        nlohmann::json json = Json::ParseFile(path, tag);
        // Value-initialised, so the member initialisers supply the values that KeepDefault keeps.
        T record{};
        JsonFieldReader(path.string(), std::move(tag), missing).Read(json, record);
        return record;
    }

    // For JSON that is already parsed; source is not opened, it only names the origin in error
    // messages.
    template <FieldRecord T>
    static T FromJson(const nlohmann::json& json, std::string source, std::string tag = "Settings",
                      MissingFieldPolicy missing = MissingFieldPolicy::KeepDefault) {
        T record{};
        JsonFieldReader(std::move(source), std::move(tag), missing).Read(json, record);
        return record;
    }

    // Throws the reader's error for the field at path (the whole record when
    // path is empty), so that checks made after reading word their errors
    // the same way: "[tag] FILE: field 'path' what".
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        std::string where = path.empty() ? "the record" : "field '" + path + "'";
        // Path and problem are also passed on separately, so a caller can word the fault itself
        // without taking the message apart.
        throw JsonFieldError("[" + tag_ + "] " + source_ + ": " + where + " " + what, path, what);
    }

private:
    // Works in three steps: visit the listed fields, look for names the list does not have, then
    // run the record's own check.
    template <class T>
    void ReadRecord(const nlohmann::json& json, T& record, const std::string& path) const {
        if (!json.is_object()) {
            Fail(path, "must be an object");
        }
        std::set<std::string, std::less<>> known;
        // The presence mark is part of the type of markedName and is lost in the string_view, so
        // PresenceOf must be asked about the former.
        auto visitor = [&](auto markedName, auto& field) {
            const std::string_view name = markedName;
            known.emplace(name);
            auto it = json.find(name);
            if (it != json.end()) {
                ReadValue(*it, field, Join(path, name));
                // A field marked as left out while default may be absent from any file.
            } else if ((missing_ == MissingFieldPolicy::Reject &&
                        PresenceOf<decltype(markedName)> != FieldPresence::OmittedWhenDefault) ||
                       PresenceOf<decltype(markedName)> == FieldPresence::Required) {
                Fail(Join(path, name), "is missing");
            }
        };
        VisitFields(visitor, record);
        // This pass has to follow the visit, as known is complete only then. With KeepDefault it
        // is what catches a typo: {"refilTime": 5} passes as a missing refillTime but is refused
        // here as an unknown field.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (known.find(it.key()) == known.end()) {
                // Thrown directly because Fail would word it differently, as "field 'x' ..."; the
                // path and problem are still filled in for callers.
                throw JsonFieldError(
                    "[" + tag_ + "] " + source_ + ": unknown field '" + Join(path, it.key()) + "'",
                    Join(path, it.key()), "is not a known field");
            }
        }
        // Comes last so that CheckFields sees all fields in place. Its path is relative to the
        // record: "x" reported by the record at "grid" becomes "grid.x".
        if constexpr (CheckedFieldRecord<T>) {
            if (auto problem = record.CheckFields())
                Fail(Join(path, problem->path), problem->what);
        }
    }

    // Avoids a leading dot at the top level: "" and "grid" give "grid", while "grid.cells[2]" and
    // "x" give "grid.cells[2].x".
    static std::string Join(const std::string& path, std::string_view name) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }

    // The order of the branches matters: bool is also an integral type and must be caught before
    // the integers, and Color must come before the general record branch to allow its text form.
    template <class F>
    void ReadValue(const nlohmann::json& json, F& field, const std::string& path) const {
        if constexpr (std::is_same_v<F, bool>) {
            if (!json.is_boolean()) {
                Fail(path, "must be true or false");
            }
            field = json.get<bool>();
        } else if constexpr (std::is_enum_v<F>) {
            ReadEnum(json, field, path);
        } else if constexpr (std::is_integral_v<F>) {
            field = ReadInteger<F>(json, path);
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!json.is_number()) {
                Fail(path, "must be a number");
            }
            double value = json.get<double>();
            if constexpr (std::is_same_v<F, float>) {
                // Tested before narrowing, since converting a double outside the float range is
                // undefined. 1e39 is a valid double but is above the float maximum of about
                // 3.4e38, so it is refused.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                    Fail(path, "is too large for a float");
                }
            }
            field = static_cast<F>(value);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!json.is_string()) {
                Fail(path, "must be a text");
            }
            field = json.get<std::string>();
        } else if constexpr (std::is_same_v<F, Color>) {
            // Colours may also be written "#RRGGBB[AA]".
            if (json.is_string()) {
                auto parsed = Color::FromHex(json.get<std::string>());
                if (!parsed) {
                    Fail(path, "must be a colour like \"#RRGGBB\" or an object with r, g, b, a");
                }
                field = *parsed;
            } else {
                // The object form follows the ordinary record rules, including those for missing
                // and unknown fields.
                ReadRecord(json, field, path);
            }
        } else if constexpr (detail::IsOptional<F>::value) {
            // A null counts as present, so it satisfies Reject and Required; only leaving the name
            // out makes the field missing.
            if (json.is_null()) {
                field.reset();
            } else {
                typename F::value_type value{};
                ReadValue(json, value, path);
                field = std::move(value);
            }
        } else if constexpr (detail::IsVector<F>::value) {
            if (!json.is_array()) {
                Fail(path, "must be a list");
            }
            // Collected apart and moved in at the end: the old list is replaced, not extended, and
            // stays untouched when an item fails.
            F values;
            values.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename F::value_type value{};
                ReadValue(json[i], value, path + "[" + std::to_string(i) + "]");
                values.push_back(std::move(value));
            }
            field = std::move(values);
        } else if constexpr (detail::IsMap<F>::value) {
            if (!json.is_object()) {
                Fail(path, "must be an object");
            }
            F values;
            for (auto it = json.begin(); it != json.end(); ++it) {
                std::string itemPath = path + "[" + it.key() + "]";
                typename F::key_type key{};
                if constexpr (std::is_same_v<typename F::key_type, std::string>) {
                    key = it.key();
                } else {
                    static_assert(std::is_integral_v<typename F::key_type>,
                                  "map keys are texts or integers");
                    // With exceptions turned off, a key that is not JSON gives a discarded value,
                    // which fails the integer test below like "1.5" does, so both get an error
                    // with the field path.
                    nlohmann::json number = nlohmann::json::parse(it.key(), nullptr, false);
                    if (!number.is_number_integer()) {
                        Fail(itemPath, "has a key that is not a whole number");
                    }
                    // Keys obey the range of their type too: "300" is refused for an 8-bit key.
                    key = ReadInteger<typename F::key_type>(number, itemPath);
                }
                typename F::mapped_type value{};
                ReadValue(it.value(), value, itemPath);
                values.emplace(std::move(key), std::move(value));
            }
            field = std::move(values);
        } else if constexpr (FieldRecord<F>) {
            ReadRecord(json, field, path);
        } else {
            // The condition depends on F, so it fires only when a field of an unsupported type is
            // really used, not whenever the template is parsed.
            static_assert(sizeof(F) == 0, "this field type cannot be read from JSON");
        }
    }

    template <class I>
    I ReadInteger(const nlohmann::json& json, const std::string& path) const {
        auto range = [&] {
            Fail(path, "must be a whole number from " +
                           std::to_string(std::numeric_limits<I>::min()) + " to " +
                           std::to_string(std::numeric_limits<I>::max()));
        };
        // The parser stores whole numbers without a minus sign as unsigned, so this is the usual
        // route. For an int8 field 127 passes and 200 is refused.
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                range();
            }
            return static_cast<I>(value);
        }
        // Reached by negative numbers, and by signed values put into the JSON from code.
        if (json.is_number_integer()) {
            auto value = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<I>) {
                // Must precede the cast below, which would turn -1 into 18446744073709551615.
                if (value < 0) {
                    range();
                }
                if (static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) {
                    range();
                }
            } else {
                if (value < std::numeric_limits<I>::min() ||
                    value > std::numeric_limits<I>::max()) {
                    range();
                }
            }
            return static_cast<I>(value);
        }
        // Also refuses 3.0, which the parser holds as a floating-point number.
        Fail(path, "must be a whole number");
    }

    template <class E>
    void ReadEnum(const nlohmann::json& json, E& field, const std::string& path) const {
        using Underlying = std::underlying_type_t<E>;
        if constexpr (NamedEnum<E>) {
            if (json.is_string()) {
                auto value = EnumFromName<E>(json.get<std::string>());
                if (!value) {
                    std::string names;
                    // The list of allowed names is built only on failure, from the same table that
                    // the lookup uses.
                    for (const auto& entry : EnumNames<E>::values) {
                        names += (names.empty() ? "" : ", ") + std::string(entry.second);
                    }
                    Fail(path, "must be one of " + names + " (or their numbers)");
                }
                field = *value;
                return;
            }
            if (!json.is_number_integer()) {
                Fail(path, "must be a name or a whole number");
            }
        } else if (!json.is_number_integer()) {
            Fail(path, "must be a whole number");
        }
        // Numbers share the integer range check, against the enum's underlying type: 256 fails for
        // an enum over uint8_t.
        field = static_cast<E>(ReadInteger<Underlying>(json, path));
    }

    std::string source_;
    std::string tag_;
    MissingFieldPolicy missing_;
};

}  // namespace engine
