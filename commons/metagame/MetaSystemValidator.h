// Checks of the meta-plugin host's settings: their type and the class names
// they give.
#pragma once

#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/metagame/IMetaSystemSettings.h"

namespace korvel::Commons::MetaGame {

class MetaSystemValidator {
public:
    MetaSystemValidator() = delete;

    // The parameters as host settings; any other record is an ArgumentException.
    static std::shared_ptr<IMetaSystemSettings> ValidateSettings(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters);
    // "ns.typename,assembly", each separator only when its part is there; an
    // empty type name is an ArgumentException.
    static std::string ValidateTypeName(const std::string& assembly, const std::string& ns,
                                        const std::string& typeName);
};

}  // namespace korvel::Commons::MetaGame
