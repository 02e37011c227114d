// Registration of the foundation's wrappers and their settings readers.
#include "commons/support/FoundationSupportSystems.h"

#include <nlohmann/json.hpp>

#include "commons/support/RealTimeSupportSystem.h"
#include "commons/support/StubSupportSystem.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons::Support {

namespace {

// Reads a wrapper's own record through its field list.
template <class T>
SupportSystemFactory::ParameterReader RecordReader() {
    // Describes the two foundation wrappers to the factory, each as a type name, a creator and a
    // reader that turns the entry's JSON into the matching record type. The reader passes on the
    // record's TypeName along with the JSON.
    return [](const nlohmann::json& json) -> std::shared_ptr<ISystemParameters> {
        return std::make_shared<T>(engine::JsonFieldReader::FromJson<T>(json, T::TypeName));
    };
}

}  // namespace

void FoundationSupportSystems::Register(SupportSystemFactory& factory,
                                        const engine::PlatformServices& services) {
    // The creator holds its own copy of services, so it can run after the caller's object is gone.
    // A missing service shows when the clock is created, because its constructor throws.
    factory.Register(
        RealTimeSupportSystem::FullTypeName, "",
        [services] {
            return std::make_shared<RealTimeSupportSystem>(services.http, services.reachability,
                                                           services.deviceClock);
        },
        RecordReader<RealTimeSupportParameters>());
    factory.Register(
        StubSupportSystem::FullTypeName, "", [] { return std::make_shared<StubSupportSystem>(); },
        RecordReader<StubSupportParameters>());
}

}  // namespace korvel::Commons::Support
