// Reads the registry's settings from JSON. Each entry's own record is read
// by the reader its wrapper class registered in the wrapper table, because
// only the class knows its record type.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "commons/support/SupportSystemFactory.h"
#include "commons/support/SupportSystemParameters.h"

namespace korvel::Commons::Support {

class SupportSystemParametersReader {
public:
    // Throws std::invalid_argument naming source, the entry and the field, also
    // for a table the registry could never finish starting: no entry, a
    // repeated name, a dependency that is not listed, or a cycle.
    static std::shared_ptr<SupportSystemParameters> Read(const nlohmann::json& json,
                                                         const SupportSystemFactory& factory,
                                                         const std::string& source);
    static std::shared_ptr<SupportSystemParameters> ReadFile(const std::string& path,
                                                             const SupportSystemFactory& factory);
};

}  // namespace korvel::Commons::Support
