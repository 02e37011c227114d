// Loads records of type T, each with a string Id, from JSON text resources: a
// manifest resource ("<path>_manifest", {"modules": [...]}) names the modules,
// and each module resource ("<path><module>", {"data": [...]}) holds records.
// Records are read through T's field list; an id seen twice is an error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Resources.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::ConditionalEvents {

struct ManifestType {
    std::vector<std::string> modules;

    template <class V>
    void Fields(V& v) {
        v("modules", modules);
    }
};

template <class T>
struct JsonData {
    std::vector<T> data;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }

    // Throws std::invalid_argument for an id seen twice.
    std::map<std::string, T> ToDictionary() const {
        std::map<std::string, T> records;
        for (const auto& record : data) {
            if (!records.emplace(record.Id, record).second) {
                throw std::invalid_argument("[Events] Record " + record.Id + " is listed twice");
            }
        }
        return records;
    }
};

template <class T>
class ManifestDrivenJsonDataProvider {
public:
    using Source = std::function<std::optional<std::string>(const std::string&)>;

    // `source` reads a text resource by name (default: the game's resources).
    explicit ManifestDrivenJsonDataProvider(std::string resourcePath, Source source = {})
        : path_(std::move(resourcePath)), source_(source ? std::move(source) : DefaultSource()) {}

    // Missing resources throw std::runtime_error, unreadable ones
    // std::invalid_argument; Data keeps what was read before the failure.
    void Load() {
        Data.clear();
        const std::string manifestName = path_ + "_manifest";
        const auto manifestText = source_(manifestName);
        if (!manifestText) {
            throw std::runtime_error("Warning " + manifestName + " doesn't exist!");
        }
        ManifestType manifest;
        try {
            engine::JsonFieldReader(manifestName, "Events")
                .Read(nlohmann::json::parse(*manifestText), manifest);
        } catch (const std::exception&) {
            throw std::runtime_error("Data manifest failed to load.");
        }
        for (const auto& module : manifest.modules) {
            korvel::Commons::Utility::Debug::DebugWrapper::Log("[Events] Loading events for " +
                                                               module);
            const std::string name = path_ + module;
            const auto text = source_(name);
            if (!text) {
                throw std::runtime_error("Warning " + name + " doesn't exist");
            }
            JsonData<T> records;
            try {
                engine::JsonFieldReader(name, "Events").Read(nlohmann::json::parse(*text), records);
            } catch (const std::exception&) {
                throw std::invalid_argument("Cannot read partial event record from " + name);
            }
            for (auto& record : records.data) {
                const std::string id = record.Id;
                if (!Data.emplace(id, std::move(record)).second) {
                    throw std::invalid_argument("[Events] Record " + id + " is listed twice");
                }
            }
            korvel::Commons::Utility::Debug::DebugWrapper::Log("[Events] Loaded " + name);
        }
    }

    std::map<std::string, T> Data;

private:
    static Source DefaultSource() {
        return [](const std::string& name) -> std::optional<std::string> {
            if (auto asset = engine::Resources::LoadTextAsset(name)) {
                return asset->text();
            }
            return std::nullopt;
        };
    }

    std::string path_;
    Source source_;
};

}  // namespace korvel::Commons::ConditionalEvents
