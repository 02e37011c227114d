// The closed tables of tutorial commands. A command set lists command classes
// by short name, in declaration order, with a factory for each; the engine
// finds a set by the module and namespace its settings name, so a script can
// only ever reach the commands listed here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/ftue/IFtueCommand.h"

namespace korvel::Commons::Ftue {

struct FtueCommandSet {
    using Factory = std::function<std::unique_ptr<IFtueCommand>()>;
    std::vector<std::pair<std::string, Factory>> Commands;

    void Add(std::string name, Factory factory) {
        Commands.emplace_back(std::move(name), std::move(factory));
    }
};

class FtueCommandSetTable {
public:
    void Register(const std::string& assemblyName, const std::string& namespaceName,
                  FtueCommandSet set) {
        sets_.insert_or_assign({assemblyName, namespaceName}, std::move(set));
    }
    // Null when no set is registered under these names.
    [[nodiscard]] const FtueCommandSet* Find(const std::string& assemblyName,
                                             const std::string& namespaceName) const {
        const auto it = sets_.find({assemblyName, namespaceName});
        return it == sets_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, FtueCommandSet> sets_;
};

}  // namespace korvel::Commons::Ftue
