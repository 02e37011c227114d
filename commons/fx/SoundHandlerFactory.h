// The closed table of sound handler kinds a settings file may name: each
// kind is read through its field list into a new handler.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/fx/SoundHandlerBase.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::Fx {

class SoundHandlerFactory {
public:
    using Reader = std::function<std::shared_ptr<SoundHandlerBase>(
        const nlohmann::json& json, const std::string& source)>;

    template <class T>
    void Register(const std::string& type) {
        readers_[type] = [](const nlohmann::json& json, const std::string& source) {
            auto handler = std::make_shared<T>();
            engine::JsonFieldReader(source, "Settings", engine::MissingFieldPolicy::Reject)
                .Read(json, *handler);
            return handler;
        };
    }
    // Null for a kind that is not in the table.
    [[nodiscard]] std::shared_ptr<SoundHandlerBase> Read(const std::string& type,
                                                         const nlohmann::json& json,
                                                         const std::string& source) const {
        auto it = readers_.find(type);
        return it == readers_.end() ? nullptr : it->second(json, source);
    }
    // The commons' own kinds.
    static SoundHandlerFactory WithCommonHandlers();

private:
    std::map<std::string, Reader> readers_;
};

}  // namespace korvel::Commons::Fx
