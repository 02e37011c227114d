// Reads a wrapper's settings record from its JSON form through the record's
// field list, for SupportSystemFactory::Register.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "commons/support/SupportSystemFactory.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::Support {

template <class T>
SupportSystemFactory::ParameterReader SupportRecordReader() {
    return [](const nlohmann::json& json) -> std::shared_ptr<ISystemParameters> {
        return std::make_shared<T>(engine::JsonFieldReader::FromJson<T>(json, T::TypeName));
    };
}

}  // namespace korvel::Commons::Support
