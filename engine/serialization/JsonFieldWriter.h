// Writes a record to a JSON object through its Fields list (see Fields.h):
// the inverse of JsonFieldReader. Named enums are written by name, empty
// optionals as null. Used by tests and content tools.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <type_traits>

#include "engine/serialization/Fields.h"

namespace engine {

class JsonFieldWriter {
public:
    template <FieldRecord T>
    static nlohmann::json Write(const T& record) {
        nlohmann::json json = nlohmann::json::object();
        // Fields lists take non-const references so one list serves readers
        // and writers; this visitor only reads through them.
        auto visitor = [&](std::string_view name, auto& field) {
            json[std::string(name)] = Value(field);
        };
        VisitFields(visitor, const_cast<T&>(record));
        return json;
    }

private:
    template <class F>
    static nlohmann::json Value(const F& field) {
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
            return field ? Value(*field) : nlohmann::json(nullptr);
        } else if constexpr (detail::IsVector<F>::value) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& item : field) {
                list.push_back(Value(item));
            }
            return list;
        } else if constexpr (detail::IsMap<F>::value) {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, item] : field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                    object[key] = Value(item);
                } else {
                    object[std::to_string(key)] = Value(item);
                }
            }
            return object;
        } else if constexpr (FieldRecord<F>) {
            return Write(field);
        } else {
            static_assert(sizeof(F) == 0, "this field type cannot be written to JSON");
        }
    }
};

}  // namespace engine
