// Registration of the foundation's wrappers and their settings readers.
#include "commons/support/FoundationSupportSystems.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "commons/support/RealTimeSupportSystem.h"
#include "commons/support/StubSupportSystem.h"

namespace korvel::Commons::Support {

namespace {

std::shared_ptr<ISystemParameters> ReadRealTimeParameters(const nlohmann::json& json) {
    auto hosts = json.find("TimeServiceHosts");
    if (!json.is_object() || hosts == json.end() || !hosts->is_array()) {
        throw std::invalid_argument("TimeServiceHosts: expected a list of host names");
    }
    auto parameters = std::make_shared<RealTimeSupportParameters>();
    for (const auto& host : *hosts) {
        if (!host.is_string()) {
            throw std::invalid_argument("TimeServiceHosts: expected a list of host names");
        }
        parameters->TimeServiceHosts.push_back(host.get<std::string>());
    }
    return parameters;
}

std::shared_ptr<ISystemParameters> ReadStubParameters(const nlohmann::json& json) {
    auto wait = json.find("WaitTime");
    if (!json.is_object() || wait == json.end() || !wait->is_number()) {
        throw std::invalid_argument("WaitTime: expected a number of seconds");
    }
    auto parameters = std::make_shared<StubSupportParameters>();
    parameters->WaitTime = wait->get<float>();
    return parameters;
}

}  // namespace

void FoundationSupportSystems::Register(SupportSystemFactory& factory,
                                        const engine::PlatformServices& services) {
    factory.Register(
        RealTimeSupportSystem::FullTypeName, "",
        [services] {
            return std::make_shared<RealTimeSupportSystem>(services.http, services.reachability,
                                                           services.deviceClock);
        },
        ReadRealTimeParameters);
    factory.Register(
        StubSupportSystem::FullTypeName, "", [] { return std::make_shared<StubSupportSystem>(); },
        ReadStubParameters);
}

}  // namespace korvel::Commons::Support
