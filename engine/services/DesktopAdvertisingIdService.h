// A desktop has no advertising id, so this installation makes one up: a random id written
// once to "advertising-id" in the player's data folder and read back on later runs, so a
// developer can register the machine as a test device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/IAdvertisingIdService.h"

namespace engine {

class DesktopAdvertisingIdService final : public IAdvertisingIdService {
public:
    static constexpr const char* FileName = "advertising-id";

    // folder empty: the app's persistent-data folder at the time of the first call.
    explicit DesktopAdvertisingIdService(std::filesystem::path folder = {})
        : folder_(std::move(folder)) {}

    // Throws std::runtime_error naming the file when it can neither be read nor written.
    [[nodiscard]] std::optional<std::string> AdvertisingId() const override;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
