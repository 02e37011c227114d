// The closed table of wrapper classes the registry may create, by full type
// name. Nothing named in a settings file is created unless it is listed
// here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Support {

class SupportSystemFactory {
public:
    using Maker = std::function<std::shared_ptr<ISupportSystem>()>;
    // Reads the wrapper's settings record from its JSON form; throws
    // std::invalid_argument naming the bad field.
    using ParameterReader =
        std::function<std::shared_ptr<ISystemParameters>(const nlohmann::json&)>;

    SupportSystemFactory() = default;
    SupportSystemFactory(const SupportSystemFactory&) = delete;
    SupportSystemFactory& operator=(const SupportSystemFactory&) = delete;

    // fullTypeName is the namespace, ".", the class name; assembly may be
    // empty. A second registration of the same name throws.
    void Register(const std::string& fullTypeName, const std::string& assembly, Maker maker,
                  ParameterReader parameterReader = nullptr);
    // The class for a name built as "Namespace.Type" or "Namespace.Type,Assembly";
    // nothing when the table has no such class.
    std::shared_ptr<ISupportSystem> Create(const std::string& fullName) const;
    // The record reader of a class, or nothing when it takes no record.
    const ParameterReader* FindParameterReader(const std::string& fullName) const;

    // The name a SystemEntry asks for, as the registry looks it up.
    static std::string FullName(const std::string& nameSpace, const std::string& typeName,
                                const std::string& assembly);

private:
    struct Entry {
        std::string assembly;
        Maker maker;
        ParameterReader parameterReader;
    };
    const Entry* Find(const std::string& fullName) const;

    std::map<std::string, Entry> entries_;
};

}  // namespace korvel::Commons::Support
