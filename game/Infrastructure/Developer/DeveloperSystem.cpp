// Test devices and developer grants.
#include "game/Infrastructure/Developer/DeveloperSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "game/Infrastructure/Utilities/DeviceUtilities.h"

namespace korvel::Plovets::Infrastructure {

namespace {

// Decides whether this device is a registered test device and hands out developer currency. Create
// stores the device list, the advertising id service and the build kind; IsTestDevice then
// compares the current id with each registered one, while GrantCurrency depends on the build kind
// and the amount, not on the device.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative values, which a
               // plain char can hold.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::shared_ptr<DeveloperSystem> DeveloperSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<const engine::IAdvertisingIdService> advertisingId, BuildKind build) {
    auto system = std::make_shared<DeveloperSystem>();
    system->Initialize(std::dynamic_pointer_cast<DeveloperSystemParameters>(record));
    system->advertisingId = std::move(advertisingId);
    system->build = build;
    return system;
}

void DeveloperSystem::Initialize(std::shared_ptr<DeveloperSystemParameters> value) {
    parameters = std::move(value);
}

std::string DeveloperSystem::GetAdvertiserID() const {
    if (!advertisingId)
        return {};
    bool succeeded = false;
    return Utilities::DeviceUtilities::GetAndroidAdvertiserId(*advertisingId, succeeded);
}

bool DeveloperSystem::IsTestDevice() const {
    // Checked first, so the advertising id isn't requested when no device is registered.
    if (!parameters || parameters->allowedDeviceArray.allowedDevices.empty())
        return false;
    const std::string id = GetAdvertiserID();
    // Without this, a registered entry with an empty aaid would match every device whose id is
    // unknown.
    if (id.empty())
        return false;
    const auto& devices = parameters->allowedDeviceArray.allowedDevices;
    return std::any_of(devices.begin(), devices.end(), [&id](const DeviceAdvIDHolder& device) {
        return EqualIgnoringCase(device.aaid, id);
    });
}

bool DeveloperSystem::GrantCurrency(
    korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet,
    const std::string& currencyId, int amount) const {
    // Comes before the amount check, so a release build logs each request, even one for 0.
    if (build == BuildKind::Release) {
        engine::Debug::LogError("[DeveloperSystem] a release build grants no currency (asked for " +
                                std::to_string(amount) + " " + currencyId + ")");
        return false;
    }
    if (amount <= 0)
        return false;
    wallet.AddCurrency(currencyId, amount, true);
    return true;
}

}  // namespace korvel::Plovets::Infrastructure
