// Opening and closing a main-menu panel by id, logging a failure with the panel's name and the
// framework's message. Opening skips a panel that is already open; closing skips one that is
// not, unless the caller wants the framework to say so.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::UI::Navigation::TabPanels {

inline void Open(korvel::Commons::Sorbel::Sorbel& root, const char* id, const std::string& name,
                 std::shared_ptr<korvel::Commons::Sorbel::IUiProperty> property = nullptr) {
    if (root.IsActive(id))
        return;
    auto result = property ? root.OpenWith(id, std::move(property), "", false, {}) : root.Open(id);
    if (!result.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            name + " did not open successfully. Error: " + result.error().message());
    }
}

inline void Close(korvel::Commons::Sorbel::Sorbel& root, const char* id, const std::string& name,
                  bool onlyWhenOpen = true) {
    if (onlyWhenOpen && !root.IsActive(id))
        return;
    auto result = root.Close(id);
    if (!result.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            name + " did not close successfully. Error: " + result.error().message());
    }
}

}  // namespace korvel::Plovets::UI::Navigation::TabPanels
