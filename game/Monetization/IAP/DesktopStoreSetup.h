// The desktop store made from the in-app purchases' settings record: its catalogue, and how it
// answers when no dialog is drawn.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/iapsystem/IAPSystemParameters.h"
#include "engine/services/DesktopStoreService.h"

namespace korvel::Plovets::Monetization {

class DesktopStoreSetup {
public:
    // A catalogue entry with a negative price or no currency code, or an unknown answer, is a
    // settings error naming the file and the field.
    [[nodiscard]] static engine::DesktopStoreSettings Settings(
        const korvel::Commons::IapSystem::IAPSystemParameters& parameters);
    [[nodiscard]] static std::shared_ptr<engine::DesktopStoreService> Create(
        const korvel::Commons::IapSystem::IAPSystemParameters& parameters,
        const std::filesystem::path& dataFolder);
};

}  // namespace korvel::Plovets::Monetization
