// Names the keyword set conditions are compiled with: its module and namespace.
#pragma once

#include <string>

namespace korvel::Commons::ConditionalEvents {

class EventLoadSettings {
public:
    EventLoadSettings(std::string assemblyName, std::string actionNamespace)
        : eventActionAssemblyName(std::move(assemblyName)),
          eventActionNamespace(std::move(actionNamespace)) {}

    const std::string& EventActionAssemblyName() const { return eventActionAssemblyName; }
    const std::string& EventActionNamespace() const { return eventActionNamespace; }

private:
    std::string eventActionAssemblyName;
    std::string eventActionNamespace;
};

}  // namespace korvel::Commons::ConditionalEvents
