// Writes a record to a JSON object through its Fields list (see Fields.h):
// the inverse of JsonFieldReader. Named enums are written by name, empty
// optionals as null, fields marked OmittedWhenDefault not at all while they
// hold their default. The JSON type may be nlohmann::ordered_json, which keeps
// the fields in the order of the list. Used by tests and content tools.
#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/serialization/Fields.h"

namespace engine {

class JsonFieldWriter {
public:
    template <class JsonType = nlohmann::json, FieldRecord T>
    static JsonType Write(const T& record) {
        JsonType json = JsonType::object();
        // Fields lists take non-const references so one list serves readers
        // and writers; this visitor only reads through them.
        auto visitor = [&](auto markedName, auto& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (PresenceOf<decltype(markedName)> == FieldPresence::OmittedWhenDefault) {
                static_assert(std::equality_comparable<F>,
                              "a field omitted when default must be comparable");
                if (field == F{}) {
                    return;
                }
            }
            json[std::string(std::string_view(markedName))] = Value<JsonType>(field);
        };
        VisitFields(visitor, const_cast<T&>(record));
        return json;
    }

private:
    template <class JsonType, class F>
    static JsonType Value(const F& field) {
        if constexpr (std::is_enum_v<F>) {
            if constexpr (NamedEnum<F>) {
                if (auto name = EnumToName(field)) {
                    return std::string(*name);
                }
            }
            return static_cast<std::underlying_type_t<F>>(field);
        } else if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
            return field;
        } else if constexpr (detail::IsOptional<F>::value) {
            return field ? Value<JsonType>(*field) : JsonType(nullptr);
        } else if constexpr (detail::IsVector<F>::value) {
            JsonType list = JsonType::array();
            for (const auto& item : field) {
                list.push_back(Value<JsonType>(item));
            }
            return list;
        } else if constexpr (detail::IsMap<F>::value) {
            JsonType object = JsonType::object();
            for (const auto& [key, item] : field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                    object[key] = Value<JsonType>(item);
                } else {
                    object[std::to_string(key)] = Value<JsonType>(item);
                }
            }
            return object;
        } else if constexpr (FieldRecord<F>) {
            return Write<JsonType>(field);
        } else {
            static_assert(sizeof(F) == 0, "this field type cannot be written to JSON");
        }
    }
};

}  // namespace engine
