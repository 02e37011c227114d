// Opening and closing a tab's panel by id, logging a failure with the panel's name.
#pragma once

#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::UI::Navigation::TabPanels {

inline void Open(korvel::Commons::Sorbel::Sorbel& root, const char* id, const std::string& name) {
    if (root.IsActive(id))
        return;
    auto result = root.Open(id);
    if (!result.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            name + " did not open successfully. Error: " + result.error().message());
    }
}

inline void Close(korvel::Commons::Sorbel::Sorbel& root, const char* id, const std::string& name) {
    if (!root.IsActive(id))
        return;
    auto result = root.Close(id);
    if (!result.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            name + " did not close successfully. Error: " + result.error().message());
    }
}

}  // namespace korvel::Plovets::UI::Navigation::TabPanels
