// How a settings record's fields are bound to remote keys. A target names
// the class key; each bound field names its field key, so the remote key is
// "<class key>.<field key>" (for example "Utility" and
// "Analytics.BlockRemovedThreshold"). Fields are found through the record's
// own field list (Fields(V&)); a field the list does not name is never set.
// Remote values are outside input: a value of the wrong type, outside the
// field's range, or one the record's own checks refuse (the checks a settings
// file passes, see engine::CheckedFieldRecord) is refused with a log line
// naming key and field, and the shipped value stays.
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/remoteconfig/IRemoteConfigProvider.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::RemoteConfig::Attributes {

// One field bound to a remote value.
struct RemoteId {
    std::string_view field;  // the name in the record's field list
    std::string_view id;     // the field key
    bool isJson = false;     // the value is a JSON object for the whole field
    std::optional<double> min;
    std::optional<double> max;
};

// The class key and the bound fields of one record type. An empty id means
// the name the record was registered under serves as class key.
struct RemoteTarget {
    std::string id;
    int depth = 0;
    std::vector<RemoteId> fields;
};

}  // namespace korvel::Commons::RemoteConfig::Attributes

namespace korvel::Commons::RemoteConfig {

// What applying one field did, for logs and tests.
struct RemoteFieldOutcome {
    std::string key;
    std::string field;
    bool applied = false;
    std::string refusal;  // empty unless refused
};

// The field visitor that writes remote values into one record.
class RemoteValueBinder {
public:
    // What the bound record's own checks say of it as it is now, or nothing.
    using Recheck = std::function<std::optional<engine::FieldProblem>()>;

    RemoteValueBinder(const IRemoteConfigProvider& provider, std::string prefix,
                      std::string recordName, const Attributes::RemoteTarget& target,
                      bool isDebugging, Recheck recheck = {})
        : provider_(provider),
          prefix_(std::move(prefix)),
          recordName_(std::move(recordName)),
          target_(target),
          isDebugging_(isDebugging),
          recheck_(std::move(recheck)) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        const Attributes::RemoteId* id = Find(name);
        if (!id) {
            return;
        }
        const std::string key = prefix_ + "." + std::string(id->id);
        const std::string fieldName = recordName_ + "." + std::string(name);
        if (id->isJson) {
            ApplyJson(key, fieldName, field);
            return;
        }
        if (!provider_.HasKey(key)) {
            return;
        }
        nlohmann::json value =
            nlohmann::json::parse(provider_.GetJson(key, "null"), nullptr, false);
        std::string refusal = Check<F>(value, *id);
        if (!refusal.empty()) {
            Refuse(key, fieldName, refusal);
            return;
        }
        if constexpr (IsSupported<F>()) {
            if (isDebugging_) {
                Log("<color=#FF0060FF>Object key: " + key + " type:" + TypeText<F>() +
                    " remoteId:" + std::string(id->id) + " remoteValue:" + value.dump() +
                    "</color>");
            }
            F shipped = std::move(field);
            field = value.get<F>();
            if (RefusedByRecord(key, fieldName)) {
                field = std::move(shipped);
                return;
            }
            outcomes_.push_back({key, fieldName, true, {}});
        }
    }

    [[nodiscard]] const std::vector<RemoteFieldOutcome>& Outcomes() const { return outcomes_; }

private:
    template <class F>
    static constexpr bool IsSupported() {
        return std::is_same_v<F, bool> || std::is_same_v<F, int> ||
               std::is_same_v<F, std::int64_t> || std::is_same_v<F, float> ||
               std::is_same_v<F, std::string>;
    }

    template <class F>
    static std::string TypeText() {
        if constexpr (std::is_same_v<F, bool>) return "Boolean";
        else if constexpr (std::is_same_v<F, int>) return "Int32";
        else if constexpr (std::is_same_v<F, std::int64_t>) return "Int64";
        else if constexpr (std::is_same_v<F, float>) return "Single";
        else return "String";
    }

    // Empty when the value fits the field; otherwise why not.
    template <class F>
    static std::string Check(const nlohmann::json& value, const Attributes::RemoteId& id) {
        if constexpr (!IsSupported<F>()) {
            (void)value;
            (void)id;
            return {};
        } else if constexpr (std::is_same_v<F, bool>) {
            return value.is_boolean() ? std::string() : "expected true or false";
        } else if constexpr (std::is_same_v<F, std::string>) {
            return value.is_string() ? std::string() : "expected a text";
        } else if constexpr (std::is_integral_v<F>) {
            if (!value.is_number_integer()) {
                return "expected a whole number";
            }
            if (value.is_number_unsigned()
                    ? value.get<std::uint64_t>() >
                          static_cast<std::uint64_t>(std::numeric_limits<F>::max())
                    : (value.get<std::int64_t>() < std::numeric_limits<F>::min() ||
                       value.get<std::int64_t>() > std::numeric_limits<F>::max())) {
                return "out of range for the field";
            }
            return CheckRange(value.get<double>(), id);
        } else {
            if (!value.is_number()) {
                return "expected a number";
            }
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
                return "out of range for the field";
            }
            return CheckRange(number, id);
        }
    }

    static std::string CheckRange(double number, const Attributes::RemoteId& id) {
        if ((id.min && number < *id.min) || (id.max && number > *id.max)) {
            return "outside its allowed range";
        }
        return {};
    }

    template <class F>
    void ApplyJson(const std::string& key, const std::string& fieldName, F& field) {
        const std::string text = provider_.GetJson(key, "{}");
        if (text == "{}") {
            return;
        }
        if constexpr (engine::FieldRecord<F>) {
            nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
            if (!json.is_object()) {
                Refuse(key, fieldName, "expected a JSON object");
                return;
            }
            try {
                F fresh = engine::JsonFieldReader::FromJson<F>(json, "remote key " + key, "Remote");
                F shipped = std::move(field);
                field = std::move(fresh);
                if (RefusedByRecord(key, fieldName)) {
                    field = std::move(shipped);
                    return;
                }
                outcomes_.push_back({key, fieldName, true, {}});
            } catch (const engine::JsonFieldError& error) {
                Refuse(key, fieldName, error.what());
            }
        } else {
            Refuse(key, fieldName, "the field does not take a JSON object");
        }
    }

    // Refuses the value just set when the record's checks find fault with the record now.
    bool RefusedByRecord(const std::string& key, const std::string& fieldName) {
        if (!recheck_)
            return false;
        auto problem = recheck_();
        if (!problem)
            return false;
        Refuse(key, fieldName, "field '" + problem->path + "' " + problem->what);
        return true;
    }

    const Attributes::RemoteId* Find(std::string_view name) const {
        for (const auto& id : target_.fields) {
            if (id.field == name) {
                return &id;
            }
        }
        return nullptr;
    }

    void Refuse(const std::string& key, const std::string& fieldName, const std::string& why);
    static void Log(const std::string& line);

    const IRemoteConfigProvider& provider_;
    std::string prefix_;
    std::string recordName_;
    const Attributes::RemoteTarget& target_;
    bool isDebugging_;
    Recheck recheck_;
    std::vector<RemoteFieldOutcome> outcomes_;
};

}  // namespace korvel::Commons::RemoteConfig
