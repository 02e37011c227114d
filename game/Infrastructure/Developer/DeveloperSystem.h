// Tells registered developer test devices by their advertising id, and carries out the
// developer tools' grants, which a release build refuses.
#pragma once

#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "engine/services/IAdvertisingIdService.h"
#include "game/Infrastructure/Developer/BuildKind.h"
#include "game/Infrastructure/Developer/DeveloperSystemParameters.h"
#include "game/Infrastructure/Developer/IDeveloperSystem.h"

namespace korvel::Plovets::Infrastructure {

class DeveloperSystem final : public IDeveloperSystem {
public:
    // A record that is not a DeveloperSystemParameters registers no device. build is the
    // program's own kind; tests pass the other one.
    static std::shared_ptr<DeveloperSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<const engine::IAdvertisingIdService> advertisingId,
        BuildKind build = CurrentBuildKind);
    DeveloperSystem() = default;
    DeveloperSystem(const DeveloperSystem&) = delete;
    DeveloperSystem& operator=(const DeveloperSystem&) = delete;

    void Initialize(std::shared_ptr<DeveloperSystemParameters> parameters);
    // True at the first registered device whose aaid equals this device's advertising id,
    // ignoring letter case; the id is read afresh on every call. No id: false.
    [[nodiscard]] bool IsTestDevice() const override;
    // This device's advertising id; empty when it cannot be told.
    [[nodiscard]] std::string GetAdvertiserID() const;

    [[nodiscard]] BuildKind Build() const { return build; }
    // Adds amount of a currency to the wallet, for the developer tools. A release build
    // refuses (logged as an error, nothing added) and so does a non-positive amount.
    [[nodiscard]] bool GrantCurrency(
        korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet,
        const std::string& currencyId, int amount) const;

private:
    std::shared_ptr<DeveloperSystemParameters> parameters;
    std::shared_ptr<const engine::IAdvertisingIdService> advertisingId;
    BuildKind build = CurrentBuildKind;
};

}  // namespace korvel::Plovets::Infrastructure
