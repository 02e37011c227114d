// The monetization plug-ins named in the settings, made from a closed table of factories.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "commons/monetization/MonetizationInterfaces.h"

namespace korvel::Commons::Monetization {

class MonetizationPluginManager {
public:
    using Factory = std::function<std::shared_ptr<IMonetizationPlugin>()>;
    using FactoryTable = std::map<std::string, Factory>;

    // Throws std::runtime_error for a name the table does not know or whose factory makes no
    // plug-in.
    MonetizationPluginManager(const std::vector<std::string>& names, const FactoryTable& table) {
        for (const auto& name : names) {
            auto found = table.find(name);
            if (found == table.end()) {
                throw std::runtime_error("Monetization plugin: " + name + " is invalid");
            }
            auto plugin = found->second ? found->second() : nullptr;
            if (!plugin) {
                throw std::runtime_error("Monetization plugin: " + name +
                                         " is not a monetization plugin");
            }
            plugins_.push_back(std::move(plugin));
        }
    }

    void SetUi(IUiEndpoint* ui) { ui_ = ui; }
    [[nodiscard]] const std::vector<std::shared_ptr<IMonetizationPlugin>>& Plugins() const {
        return plugins_;
    }

private:
    std::vector<std::shared_ptr<IMonetizationPlugin>> plugins_;
    IUiEndpoint* ui_ = nullptr;
};

}  // namespace korvel::Commons::Monetization
